/*
 * Registers ObjectComment with the engine and defines nothing else.
 */
#include "chara/dynamics/ObjectComment.h"

#include "engine/SceneObject.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(ObjectComment);

}  // namespace Corvel
