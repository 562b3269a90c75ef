/*
 * Copies the target's local values in LateUpdate, after the frame's Update calls, and does nothing
 * while the target is gone. The plain copies run first and the inverted forms overwrite them.
 */
#include "foundation/transform/MimicTransform.h"

#include "engine/SceneObject.h"

namespace Utility {

void MimicTransform::LateUpdate() {
  engine::Transform* target = _target.Get();
  if (!target) return;
  engine::Transform* self = cachedTransform();
  if (_mimicPosition != XYZFlags::None) {
    engine::Vector3 p = self->LocalPosition();
    const engine::Vector3& t = target->LocalPosition();
    if (HasFlags(_mimicPosition, XYZFlags::X)) p.x = t.x;
    if (HasFlags(_mimicPosition, XYZFlags::Y)) p.y = t.y;
    if (HasFlags(_mimicPosition, XYZFlags::Z)) p.z = t.z;
    self->SetLocalPosition(p);
  }
  if (_mimicRotation) self->SetLocalRotation(target->LocalRotation());
  if (_mimicScale) self->SetLocalScale(target->LocalScale());
  // Replaces all three axes, including any left out of `_mimicPosition`.
  if (_subPosition) self->SetLocalPosition(-target->LocalPosition());
  if (_inverseRotation) {
    const engine::Quaternion& q = target->LocalRotation();
    // Negating w alone gives the conjugate with every sign flipped, which for a unit quaternion is
    // the same rotation as the inverse.
    self->SetLocalRotation(engine::Quaternion(q.x, q.y, q.z, -q.w));
  }
  if (_inverseScale) {
    const engine::Vector3& s = target->LocalScale();
    // Reciprocal per axis: a target scale of (2, 4, 1) gives (0.5, 0.25, 1).
    self->SetLocalScale(engine::Vector3(1 / s.x, 1 / s.y, 1 / s.z));
  }
}

ENGINE_REGISTER_TYPE(MimicTransform);

}  // namespace Utility
