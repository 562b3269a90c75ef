/*
 * Registers DefaultWeaponMotionSettings with the engine; the class has no other code here.
 */
#include "battle/resources/DefaultWeaponMotionSettings.h"

#include "engine/SceneObject.h"

namespace Battle {

ENGINE_REGISTER_TYPE(DefaultWeaponMotionSettings);

}  // namespace Battle
