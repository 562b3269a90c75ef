/*
 * Copies only the position, so the object keeps its own rotation; without a target nothing moves.
 */
#include "chara/dynamics/AlignPositionToObject.h"

#include "engine/SceneObject.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(AlignPositionToObject);

void AlignPositionToObject::LateUpdate() {
  if (const engine::Transform* t = target.Get()) GetTransform()->SetPosition(t->Position());
}

}  // namespace Corvel
