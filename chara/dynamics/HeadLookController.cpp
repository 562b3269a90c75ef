/*
 * Each LateUpdate refreshes the target point, measures its angle from the object's right axis, and
 * gives every listed bone a weighted, limited share of that angle.
 */
#include "chara/dynamics/HeadLookController.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/math/Mathf.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(HeadLookController);

using engine::Mathf;
using engine::Vector3;

void HeadLookController::UpdateTargetPosition() {
  const engine::Transform* self = GetTransform();
  const engine::Transform* target = lookTarget.Get();
  // Without a target, the point lies straight ahead of the object.
  lookTargetPosition = target ? target->Position() : self->Position() + self->Forward();
}

Vector3 HeadLookController::GetTargetForwardDirection() const {
  return (lookTargetPosition - GetTransform()->Position()).Normalized();
}

float HeadLookController::GetBaseToTargetSideAngleDegrees(const Vector3& direction) const {
  // Rounding can push the dot product slightly past 1, where the arc cosine is undefined.
  const float cosine = std::clamp(Vector3::Dot(GetTransform()->Right(), direction), -1.0f, 1.0f);
  return Mathf::Acos(cosine) * Mathf::Rad2Deg;
}

void HeadLookController::LateUpdate() {
  UpdateTargetPosition();
  const float sideAngle = GetBaseToTargetSideAngleDegrees(GetTargetForwardDirection());
  for (const HeadLookBone& bone : lookBones) {
    engine::Transform* t = bone.transform.Get();
    if (!t) continue;
    const float a = sideAngle * bone.weight;
    // Limits the size and keeps the sign: side angle 120, weight 0.5 and limit 40 give 60, cut to
    // 40; weight -0.5 gives -40.
    const float angle = Mathf::Sign(a) * std::min(std::fabs(a), bone.rotationLimit);
    t->SetLocalRotation(engine::Quaternion::Euler(0, angle, 0));
  }
}

}  // namespace Corvel
