/*
 * Registers the SpringBonePivot type; the marker has no code of its own.
 */
#include "chara/dynamics/SpringBonePivot.h"

#include "engine/SceneObject.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(SpringBonePivot);

}  // namespace Corvel
