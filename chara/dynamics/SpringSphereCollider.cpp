/*
 * Keeps bone tips outside a sphere and tests thick line segments against it, working mostly in the
 * collider's local frame. World-position methods convert their points, with the sphere centred on
 * the local origin, and convert a moved point back. A tip hit with its head outside goes through
 * ComputeIntersection, then ComputeNewTailPosition; a segment hit goes through
 * FindLineSegmentIntersection, then FindTangentPoint. No call stores anything in the collider.
 */
#include "chara/dynamics/SpringSphereCollider.h"

#include <cmath>
#include <utility>

#include "engine/SceneObject.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(SpringSphereCollider);

using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using Status = SpringBone::CollisionStatus;

namespace {

// A world length carried into the local frame without scale keeps its value.
float LocalLength(const Transform& t, float worldLength) {
  return t.InverseTransformDirection(Vector3(worldLength, 0, 0)).Magnitude();
}

}  // namespace

Status SpringSphereCollider::CheckForCollisionAndReact(const Vector3& head, Vector3& tail, float c,
                                                       const Vector3& origin, float sphereRadius) {
  // Adding the radii lets the tip be treated as a point: with 0.1 and 0.02, a tip 0.13 from the
  // centre is left alone and one at 0.11 is moved.
  const float combined = c + sphereRadius;
  if ((tail - origin).SqrMagnitude() >= combined * combined) return Status::NoCollision;
  // The head is tested against the sphere's own radius, without the tail's. With the head inside,
  // the tail is pushed straight out from the centre, which may change its distance from the head.
  if ((head - origin).SqrMagnitude() <= sphereRadius * sphereRadius) {
    tail = origin + (tail - origin).Normalized() * combined;
    return Status::HeadIsEmbedded;
  }
  // The circle holds the points one bone length from the head that just touch the sphere, so a
  // tail placed on it keeps the bone's length.
  Circle3 circle;
  if (ComputeIntersection(head, (tail - head).Magnitude(), origin, combined, circle))
    tail = ComputeNewTailPosition(circle, tail);
  return Status::TailCollision;
}

Status SpringSphereCollider::CheckForCollisionAndReact(const Vector3& headPosition, Vector3& tailPosition,
                                                       float tailRadius) const {
  const Transform& t = *GetTransform();
  const engine::Matrix4x4 toLocal = t.WorldToLocalMatrix();
  const Vector3 head = toLocal.MultiplyPoint3x4(headPosition);
  Vector3 tail = toLocal.MultiplyPoint3x4(tailPosition);
  // A length carried into the local frame without scale keeps its value.
  const float r = std::fabs(tailRadius);
  const Status status = CheckForCollisionAndReact(head, tail, r, Vector3::zero, radius);
  // Written back only on a hit, so a free tail picks up no rounding from the trip through the
  // local frame.
  if (status != Status::NoCollision) tailPosition = t.TransformPoint(tail);
  return status;
}

bool SpringSphereCollider::ComputeIntersection(const Vector3& a, float ra, const Vector3& b, float rb,
                                               Circle3& intersection) {
  const Vector3 d = b - a;
  const float s = d.SqrMagnitude();
  const float distance = std::sqrt(s);
  if (distance <= 0) return false;
  // h / (2 * distance) is how far the circle's plane lies from a. With ra = rb = 5 and centres 6
  // apart, h = 36 puts the plane at 3, k = 2304 has root 48, and the radius is 4.
  const float h = ra * ra + (s - rb * rb);
  const float k = ra * ra * 4 * s - h * h;
  intersection.upVector = d / distance;
  intersection.origin = a + intersection.upVector * (h * 0.5F / distance);
  // Spheres that do not meet give a radius that is not a number; the bone's step repairs the tip.
  intersection.radius = (0.5F / distance) * std::sqrt(k);
  return true;
}

Vector3 SpringSphereCollider::ComputeNewTailPosition(const Circle3& circle, const Vector3& tail) {
  // Dropping the offset along upVector relies on upVector having unit length.
  const Vector3 onPlane = tail - circle.upVector * Vector3::Dot(circle.upVector, tail - circle.origin);
  return circle.origin + (onPlane - circle.origin).Normalized() * circle.radius;
}

bool SpringSphereCollider::Contains(const Vector3& worldPosition) const {
  return GetTransform()->InverseTransformPoint(worldPosition).SqrMagnitude() <= radius * radius;
}

bool SpringSphereCollider::FindLineSegmentIntersection(const Vector2& origin, float combinedRadius, const Vector2& a,
                                                       const Vector2& b, float& t1, float& t2) {
  return Circle3::FindLineSegmentIntersection(origin, combinedRadius, a, b, t1, t2);
}

bool SpringSphereCollider::FindLineSegmentIntersection(const Transform& transform, const Vector3& origin,
                                                       float sphereRadius, const Vector3& worldA, const Vector3& worldB,
                                                       float worldRadius, float& t1, float& t2) {
  const Vector3 a = transform.InverseTransformPoint(worldA);
  const Vector3 b = transform.InverseTransformPoint(worldB);
  const float combined = LocalLength(transform, std::fabs(worldRadius)) + sphereRadius;
  const Vector3 f = a - origin;
  const Vector3 e = b - a;
  const float fe = Vector3::Dot(f, e);
  const float ee = Vector3::Dot(e, e);
  // Discriminant of |f + t * e| = combined. With f = (-2, 0, 0), e = (4, 0, 0) and combined = 1 it
  // is 256 - 192 = 64, giving t1 = 0.25 and t2 = 0.75. t is 0 at worldA and 1 at worldB, but is
  // not limited to that range here.
  const float disc = 4 * fe * fe - 4 * (Vector3::Dot(f, f) - combined * combined) * ee;
  if (disc < 0) {
    t1 = t2 = 0;
    return false;
  }
  const float s = std::sqrt(disc);
  t1 = (-2 * fe - s) / (2 * ee);
  t2 = (-2 * fe + s) / (2 * ee);
  if (t1 > t2) std::swap(t1, t2);
  return true;
}

bool SpringSphereCollider::IntersectsLineSegment(const Transform& transform, const Vector3& origin, float sphereRadius,
                                                 const Vector3& worldA, const Vector3& worldB, float worldRadius) {
  float t1 = 0;
  float t2 = 0;
  // Tests whether t1..t2 overlaps 0..1, so a segment wholly inside counts: -1 and 2 pass, 1.2 and
  // 1.8 do not.
  return FindLineSegmentIntersection(transform, origin, sphereRadius, worldA, worldB, worldRadius, t1, t2) && t1 <= 1 &&
         t2 >= 0;
}

bool SpringSphereCollider::IntersectsLineSegment(const Vector3& worldA, const Vector3& worldB, float worldRadius) const {
  return IntersectsLineSegment(*GetTransform(), Vector3::zero, radius, worldA, worldB, worldRadius);
}

bool SpringSphereCollider::FindTangentPoint(const Transform& transform, const Vector3& origin, float sphereRadius,
                                            const Vector3& worldFixed, const Vector3& worldMoving,
                                            float worldSegmentRadius, Vector3& tangentPoint) {
  const Vector3 fixed = transform.InverseTransformPoint(worldFixed) - origin;
  const Vector3 moving = transform.InverseTransformPoint(worldMoving) - origin;
  const float distance = fixed.Magnitude();
  const float combined = LocalLength(transform, std::fabs(worldSegmentRadius)) + sphereRadius;
  Vector2 ta;
  Vector2 tb;
  if (!Circle3::FindCircleTangentPoints(distance, combined, ta, tb)) return false;
  // x points from the sphere's centre to the fixed end and y towards the mover's side, so the 2D
  // tangent points land in the plane of centre, fixed end and mover.
  const Vector3 x = fixed / distance;
  const Vector3 y = Vector3::ProjectOnPlane(moving - fixed, x).Normalized();
  const Vector3 a = x * ta.x + y * ta.y;
  const Vector3 b = x * tb.x + y * tb.y;
  const Vector3 chosen = (a - moving).SqrMagnitude() < (b - moving).SqrMagnitude() ? a : b;
  tangentPoint = transform.TransformPoint(chosen + origin);
  return true;
}

Status SpringSphereCollider::CheckForLineSegmentCollisionAndReact(const Vector3& fixed, Vector3& mover,
                                                                  float segmentRadius) const {
  if (!IntersectsLineSegment(fixed, mover, segmentRadius)) return Status::NoCollision;
  Vector3 tangent;
  if (!FindTangentPoint(*GetTransform(), Vector3::zero, radius, fixed, mover, segmentRadius, tangent))
    return Status::HeadIsEmbedded;
  // 0.01 is a squared length: a tangent point within 0.1 of the fixed end moves nothing, yet the
  // status is still TailCollision. Otherwise the mover swings about the fixed end at an unchanged
  // distance.
  if ((tangent - fixed).SqrMagnitude() > 0.01F)
    mover = fixed + (tangent - fixed).Normalized() * (mover - fixed).Magnitude();
  return Status::TailCollision;
}

}  // namespace Corvel
