/*
 * Registers the ConstraintBase component type with the engine and adds no logic.
 */
#include "chara/dynamics/ConstraintBase.h"

#include "engine/SceneObject.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(ConstraintBase);

}  // namespace Corvel
