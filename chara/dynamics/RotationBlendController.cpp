/*
 * Start stores the local rest pose, and UpdateConstraint builds on it, so Start must run first.
 * Without both targets the bone is left alone.
 */
#include "chara/dynamics/RotationBlendController.h"

#include "engine/SceneObject.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(RotationBlendController);

void RotationBlendController::Start() {
  initialPosition = GetTransform()->LocalPosition();
  initialRotation = GetTransform()->LocalRotation();
}

void RotationBlendController::UpdateConstraint() {
  const engine::Transform* a = target1.Get();
  const engine::Transform* b = target2.Get();
  if (!a || !b) return;
  engine::Transform* self = GetTransform();
  self->SetRotation(engine::Quaternion::Lerp(a->Rotation(), b->Rotation(), weight));
  // The world blend has to be set first, since this reads it back as a local rotation and adds the
  // rest rotation in the blended frame.
  self->SetLocalRotation(self->LocalRotation() * initialRotation);
  self->SetLocalScale(engine::Vector3::one);
  self->SetLocalPosition(initialPosition);
}

}  // namespace Corvel
