/*
 * Pushes a spring bone's tip out of a capsule and tests line segments against the same shape. The
 * collision path refreshes the cached matrix if it is flagged, takes head and tail into local
 * space, and lets the tail's height choose between the side and the sphere at one end. The
 * corrected point goes back to world space inside the side test, or in the caller after a sphere
 * hit. The segment test reads the live transform instead and leaves the cache alone.
 */
#include "chara/dynamics/SpringCapsuleCollider.h"

#include <cmath>

#include "chara/dynamics/Circle3.h"
#include "chara/dynamics/SpringSphereCollider.h"
#include "engine/SceneObject.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(SpringCapsuleCollider);

using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using Status = SpringBone::CollisionStatus;

void SpringCapsuleCollider::CacheTransform() {
  worldToLocal = GetTransform()->WorldToLocalMatrix();
  // Measures how long a world unit along X becomes in local space, to convert mover radii. At a
  // uniform scale of 2 it is 0.5, so a mover radius of 0.1 becomes 0.05. One factor serves all
  // directions, so it is exact only for uniform scale.
  radiusScale = worldToLocal.MultiplyVector(Vector3::right).Magnitude();
  needToCacheTransform = false;
}

Status SpringCapsuleCollider::CheckForCollisionAndReact(const Vector3& moverHead, Vector3& mover, float moverRadius) {
  const engine::SkinnedMeshRenderer* renderer = linkedRenderer.Get();
  if ((renderer && !renderer->Enabled()) || radius <= 0.0001F) return Status::NoCollision;
  if (needToCacheTransform) CacheTransform();
  const Vector3 head = worldToLocal.MultiplyPoint3x4(moverHead);
  Vector3 tail = worldToLocal.MultiplyPoint3x4(mover);
  const float r = radiusScale * moverRadius;
  // The side test writes the world mover itself, so its status is returned directly. With a height
  // of 0 this branch is never taken and the shape acts as a single sphere.
  if (tail.y > 0 && tail.y < height) return CheckForCylinderCollisionAndReact(head, mover, r, tail);
  const Vector3 cap = tail.y >= height ? Vector3(0, height, 0) : Vector3::zero;
  const Status status = SpringSphereCollider::CheckForCollisionAndReact(head, tail, r, cap, radius);
  // The sphere test worked on the local tail, so the result is converted back. Without a hit the
  // mover is left alone and gathers no rounding error from the round trip.
  if (status != Status::NoCollision) mover = GetTransform()->TransformPoint(tail);
  return status;
}

Status SpringCapsuleCollider::CheckForCylinderCollisionAndReact(const Vector3& localHead, Vector3& worldMover,
                                                                float localMoverRadius, const Vector3& localSphere) const {
  Vector2 side(localSphere.x, localSphere.z);
  const float combined = radius + localMoverRadius;
  if (side.SqrMagnitude() > combined * combined) return Status::NoCollision;
  // Moves the tail straight out from the axis and keeps its height. With radius 0.1 and mover
  // radius 0.05, a tail at (0.09, 0.2, 0) goes to (0.15, 0.2, 0).
  side = side.Normalized() * combined;
  worldMover = GetTransform()->TransformPoint(Vector3(side.x, localSphere.y, side.y));
  // The head is measured against the bare radius, without the mover's. The mover has been pushed
  // out in either case; only the reported status differs.
  return localHead.x * localHead.x + localHead.z * localHead.z <= radius * radius ? Status::HeadIsEmbedded
                                                                                  : Status::TailCollision;
}

bool SpringCapsuleCollider::IntersectsLineSegment(const Vector3& pointA, const Vector3& pointB, float segmentRadius) const {
  const Transform& t = *GetTransform();
  if (SpringSphereCollider::IntersectsLineSegment(t, Vector3::zero, radius, pointA, pointB, segmentRadius) ||
      SpringSphereCollider::IntersectsLineSegment(t, Vector3(0, height, 0), radius, pointA, pointB, segmentRadius))
    return true;
  Vector3 hit;
  if (!ComputeCylinderIntersection(t.InverseTransformPoint(pointA), t.InverseTransformPoint(pointB),
                                   std::fabs(segmentRadius) + radius, hit))
    return false;
  // Hits beyond the ends do not count here, since the two spheres tested above cover those
  // regions.
  return hit.y > 0 && hit.y < height;
}

// Drops y and treats the side as a circle around the axis, with t1 and t2 as fractions of the way
// from fixed to moving. From (-1, 0, 0) to (1, 0, 0) with radius 0.5 they are 0.25 and 0.75, and
// the hit is (-0.5, 0, 0).
bool SpringCapsuleCollider::ComputeCylinderIntersection(const Vector3& fixed, const Vector3& moving, float combinedRadius,
                                                        Vector3& intersectionPoint) {
  float t1 = 0;
  float t2 = 0;
  if (!Circle3::FindLineSegmentIntersection(Vector2(0, 0), combinedRadius, Vector2(fixed.x, fixed.z),
                                            Vector2(moving.x, moving.z), t1, t2) ||
      t1 >= 1 || t2 <= 0)
    return false;
  intersectionPoint = fixed + (moving - fixed) * t1;
  return true;
}

bool SpringCapsuleCollider::ContainsPointLocal(const Vector3& point, float combinedRadius) const {
  // Only the distance from the Y axis counts; the point's y is not read.
  return point.x * point.x + point.z * point.z <= combinedRadius * combinedRadius;
}

Vector3 SpringCapsuleCollider::GetEndCapOriginInWorldSpace() const {
  return GetTransform()->TransformPoint(Vector3(0, height, 0));
}

bool SpringCapsuleCollider::ComputeContactPoint(const Vector3& head, const Vector3& tail, float combinedRadius,
                                                ContactPoint& contact) {
  const float c = combinedRadius;
  const Vector3 h(head.x, 0, head.z);
  const Vector3 e(tail.x - head.x, 0, tail.z - head.z);
  const float m = h.Magnitude();
  // A head on the axis has no outward direction, and m is a divisor below, so contact is left as
  // it was.
  if (m <= 0) return false;
  const float g = c * c + m * m - e.SqrMagnitude();
  const float k = c * c * 4 * m * m - g * g;
  const Vector3 n = h / m;
  const Vector3 across(-n.z, 0, n.x);
  const Vector3 p = n * (0.5F * g / m) + across * (0.5F * std::sqrt(k) / m);
  const float reach = m - 0.5F * g / m;
  contact.position = Vector3(p.x, std::sqrt((tail - head).SqrMagnitude() - reach * reach), p.z);
  contact.normal = n;
  return true;
}

bool SpringCapsuleCollider::FindTangentPoint(const Transform& transform, const Vector3& origin, float sphereRadius,
                                             const Vector3& worldFixed, const Vector3& worldMoving,
                                             float worldSegmentRadius, Vector3& tangentPoint) {
  return SpringSphereCollider::FindTangentPoint(transform, origin, sphereRadius, worldFixed, worldMoving,
                                                worldSegmentRadius, tangentPoint);
}

}  // namespace Corvel
