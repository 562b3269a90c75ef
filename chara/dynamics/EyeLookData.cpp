/*
 * Registers the EyeLookData type with the engine and adds no logic.
 */
#include "chara/dynamics/EyeLookData.h"

#include "engine/SceneObject.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(EyeLookData);

}  // namespace Corvel
