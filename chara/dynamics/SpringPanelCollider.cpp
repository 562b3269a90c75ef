/*
 * Keeps a bone's tip on the front side of a rectangle. The bone is carried into the panel's local
 * frame, where the rectangle is centred on the origin, and the shared aligned-plane test does the
 * actual move. That test is static and uses only its arguments, so it works for any plane through
 * the origin of a frame, along any of the three axes.
 */
#include "chara/dynamics/SpringPanelCollider.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(SpringPanelCollider);

using engine::Transform;
using engine::Vector3;
using Status = SpringBone::CollisionStatus;

Status SpringPanelCollider::CheckForCollisionAndReact(const Vector3& headPosition, float length, Vector3& tailPosition,
                                                      float tailRadius) const {
  const engine::SkinnedMeshRenderer* renderer = linkedRenderer.Get();
  if (renderer && !renderer->Enabled()) return Status::NoCollision;
  const Transform& t = *GetTransform();
  const engine::Matrix4x4 toLocal = t.WorldToLocalMatrix();
  const Vector3 head = toLocal.MultiplyPoint3x4(headPosition);
  Vector3 tail = toLocal.MultiplyPoint3x4(tailPosition);
  // Lengths carried into the local frame without scale keep their value.
  const float l = std::fabs(length);
  const float r = std::fabs(tailRadius);
  // The rectangle grows by the tip's radius on every side: width 0.25 and radius 0.05 give a half
  // width of 0.175.
  const float halfWidth = r + width * 0.5F;
  const float halfHeight = r + height * 0.5F;
  auto over = [&](const Vector3& p) { return -halfHeight < p.y && p.y < halfHeight && -halfWidth < p.x && p.x < halfWidth; };
  if (!over(tail) && !over(head)) return Status::NoCollision;
  const Status status = CheckForCollisionWithAlignedPlaneAndReact(head, l, tail, r, Axis::Z);
  // Written back only on a hit, so a free tip picks up no rounding from the two conversions.
  if (status != Status::NoCollision) tailPosition = t.TransformPoint(tail);
  return status;
}

Status SpringPanelCollider::CheckForCollisionWithAlignedPlaneAndReact(const Vector3& head, float length, Vector3& tail,
                                                                      float r, Axis upAxis) {
  const int axis = static_cast<int>(upAxis);
  if (tail[axis] >= r) return Status::NoCollision;
  // The two in-plane axes: Z gives X and Y, Y gives Z and X.
  const int a = (axis + 1) % 3;
  const int b = (axis + 2) % 3;
  Vector3 moved = head;
  Status status = Status::TailCollision;
  if (head[axis] + length <= r) {
    // The bone cannot reach clear of the plane: stand it straight up.
    moved[axis] = head[axis] + length;
    status = Status::HeadIsEmbedded;
  } else {
    // The tip is set at height r, and reach is the in-plane distance that keeps the bone's length.
    // Length 0.5, head at 0.4 and r 0.1 give rise 0.3 and reach 0.4; an in-plane offset of (0.15,
    // 0.2) then becomes (0.24, 0.32).
    const float rise = head[axis] - r;
    const float reach = std::sqrt(length * length - rise * rise);
    const Vector3 d = tail - head;
    const float pa = d[a];
    const float pb = d[b];
    const float planar = std::sqrt(pa * pa + pb * pb);
    if (planar > 0.001F) {
      moved[a] = head[a] + pa * reach / planar;
      moved[b] = head[b] + pb * reach / planar;
      moved[axis] = r;
    }
  }
  tail = moved;
  return status;
}

Vector3 SpringPanelCollider::GetPlaneNormal() const { return GetTransform()->Forward(); }

}  // namespace Corvel
