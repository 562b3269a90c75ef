/*
 * Copies the target's rotation in Update; with no target, the object's rotation is left alone.
 */
#include "chara/dynamics/ConstrainRotation.h"

#include "engine/SceneObject.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(ConstrainRotation);

void ConstrainRotation::Update() {
  if (const engine::Transform* t = target.Get()) GetTransform()->SetRotation(t->Rotation());
}

}  // namespace Corvel
