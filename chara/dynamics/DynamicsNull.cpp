/*
 * Registers the DynamicsNull component type with the engine and adds no logic.
 */
#include "chara/dynamics/DynamicsNull.h"

#include "engine/SceneObject.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(DynamicsNull);

}  // namespace Corvel
