/*
 * Each update turns the object toward targetOffset taken in the target's space, using the
 * direction to upTarget as up, or world up without one.
 */
#include "chara/dynamics/LookAt.h"

#include "engine/SceneObject.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(LookAt);

void LookAt::Update() {
  const engine::Transform* t = target.Get();
  if (!t) return;
  engine::Transform* self = GetTransform();
  const engine::Vector3 aimPoint = t->TransformPoint(targetOffset);
  if (const engine::Transform* up = upTarget.Get())
    self->LookAt(aimPoint, (up->Position() - self->Position()).Normalized());
  else
    self->LookAt(aimPoint, engine::Vector3::up);
  // Multiplying on the right applies the quarter turn in the object's own space, bringing its Y
  // axis to where LookAt left Z.
  if (lookAxis == LookAxis::Y)
    self->SetLocalRotation(self->LocalRotation() * engine::Quaternion::AngleAxis(90, engine::Vector3::right));
}

}  // namespace Corvel
