/*
 * Registers WeaponSettings with the engine's type system; its members are defined in the header.
 */
#include "battle/resources/WeaponSettings.h"

#include "engine/SceneObject.h"

namespace Battle {

ENGINE_REGISTER_TYPE(WeaponSettings);

}  // namespace Battle
