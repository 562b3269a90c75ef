/*
 * Registers the vibration settings component with the engine, adding no logic.
 */
#include "foundation/utility/VibrationController.h"

#include "engine/SceneObject.h"

namespace foundation {

ENGINE_REGISTER_TYPE(VibrationController);

}  // namespace foundation
