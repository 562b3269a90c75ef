/*
 * Tests a moving sphere against a triangle whose corners are read from three transforms at call
 * time, and moves the sphere when they meet. The collider's radius and the mover's are added
 * first, so the triangle itself can stay flat in the maths. The push runs on an overlap, or when
 * the bone's two ends lie on opposite sides of the triangle's plane. Nothing is kept between
 * calls.
 */
#include "chara/dynamics/SpringDynamicTriangleCollider.h"

#include <cmath>

#include "engine/SceneObject.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(SpringDynamicTriangleCollider);

using engine::Vector3;
using Triangle = SpringDynamicTriangleCollider::Triangle;

Vector3 Triangle::GetNormal() const { return Vector3::Cross(Points[1] - Points[0], Points[2] - Points[1]); }

// Takes the sphere centre as the origin and compares squares multiplied through by the axis
// length, which needs no root and no division. One separating axis out of the plane normal, the
// corners and the edges is enough to rule out a hit. A zero-length edge compares 0 > 0 and so
// cannot separate.
bool Triangle::CheckSphereIntersection(const Vector3& origin, float r) const {
  const Vector3 a = Points[0] - origin;
  const Vector3 b = Points[1] - origin;
  const Vector3 c = Points[2] - origin;
  const float rr = r * r;
  const Vector3 v = Vector3::Cross(b - a, c - a);
  const float d = Vector3::Dot(a, v);
  const float e = Vector3::Dot(v, v);
  const bool planeSeparates = d * d > rr * e;
  const float aa = Vector3::Dot(a, a);
  const float ab = Vector3::Dot(a, b);
  const float ac = Vector3::Dot(a, c);
  const float bb = Vector3::Dot(b, b);
  const float bc = Vector3::Dot(b, c);
  const float cc = Vector3::Dot(c, c);
  const bool vertexA = aa > rr && ab > aa && ac > aa;
  const bool vertexB = bb > rr && ab > bb && bc > bb;
  const bool vertexC = cc > rr && ac > cc && bc > cc;
  const Vector3 edgeAB = b - a;
  const Vector3 edgeBC = c - b;
  const Vector3 edgeCA = a - c;
  const float d1 = ab - aa;
  const float d2 = bc - bb;
  const float d3 = ac - cc;
  const float e1 = Vector3::Dot(edgeAB, edgeAB);
  const float e2 = Vector3::Dot(edgeBC, edgeBC);
  const float e3 = Vector3::Dot(edgeCA, edgeCA);
  // q1 is the point of line AB nearest the centre, scaled by e1; that is why the test below scales
  // rr by e1 twice.
  const Vector3 q1 = a * e1 - edgeAB * d1;
  const Vector3 q2 = b * e2 - edgeBC * d2;
  const Vector3 q3 = c * e3 - edgeCA * d3;
  const Vector3 qc = c * e1 - q1;
  const Vector3 qa = a * e2 - q2;
  const Vector3 qb = b * e3 - q3;
  const bool edge1 = Vector3::Dot(q1, q1) > rr * e1 * e1 && Vector3::Dot(q1, qc) > 0;
  const bool edge2 = Vector3::Dot(q2, q2) > rr * e2 * e2 && Vector3::Dot(q2, qa) > 0;
  const bool edge3 = Vector3::Dot(q3, q3) > rr * e3 * e3 && Vector3::Dot(q3, qb) > 0;
  return !(planeSeparates || vertexA || vertexB || vertexC || edge1 || edge2 || edge3);
}

bool SpringDynamicTriangleCollider::CheckForCollisionAndReact(const Vector3& head, Vector3& mover, float moverRadius,
                                                              float length) const {
  if (!attachNode1 || !attachNode2) return false;
  const Triangle triangle(GetTransform()->Position(), attachNode1->Position(), attachNode2->Position());
  const Vector3 n = triangle.GetNormal();
  const Vector3& a = triangle.Points[0];
  const float combined = radius + moverRadius;
  // Only the sign counts, so the unnormalised normal will do. An end exactly on the plane gives 0
  // and is no crossing.
  const bool crosses = Vector3::Dot(mover - a, n) * Vector3::Dot(head - a, n) < 0;
  if (!triangle.CheckSphereIntersection(mover, combined) && !crosses) return false;
  mover = PushSphereOutOfTriangle(triangle, head, mover, combined, length);
  return true;
}

Vector3 SpringDynamicTriangleCollider::PushSphereOutOfTriangle(const Triangle& triangle, const Vector3& head,
                                                               const Vector3& tail, float r, float length) {
  const Vector3 m = -triangle.GetNormal().Normalized();
  const float d = Vector3::Dot(tail - head, m);
  if (d >= 0) return tail;
  const Vector3 w = (tail - head) - m * d;
  // How far the tail is past distance r from the plane, along m. A tail at 0.02 with r 0.1 gives
  // -0.08, so pushed moves 0.08 along m and ends at 0.1.
  const float e = Vector3::Dot(tail - triangle.Points[0], m) - r;
  const Vector3 pushed = tail - m * e;
  const float depth = d - e;
  if (depth > 0.01F && depth < length - 0.01F) return pushed + w.Normalized() * std::sqrt(length * length - depth * depth);
  return pushed;
}

}  // namespace Corvel
