/*
 * Registers the bone name list type with the engine.
 */
#include "chara/dynamics/CharaAnimatedDynamicsBonesList.h"

#include "engine/SceneObject.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(CharaAnimatedDynamicsBonesList);

}  // namespace Corvel
