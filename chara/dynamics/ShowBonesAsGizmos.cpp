/*
 * Registers the marker component's type with the engine; it adds no behaviour.
 */
#include "chara/dynamics/ShowBonesAsGizmos.h"

#include "engine/SceneObject.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(ShowBonesAsGizmos);

}  // namespace Corvel
