/*
 * Works out circle geometry in the plane: tangent contact points through the angle at the outside
 * point, and line crossings as the roots of a quadratic in the line parameter.
 */
#include "chara/dynamics/Circle3.h"

#include <cmath>
#include <utility>

#include "engine/math/Mathf.h"

namespace Corvel {

using engine::Vector2;

bool Circle3::FindCircleTangentPoints(float d, float r, Vector2& ta, Vector2& tb) {
  if (d <= r) return false;
  // With d = 2 and r = 1, alpha is 30 degrees, so ta is about (0.5, 0.87) and tb (0.5, -0.87).
  const float alpha = std::asin(r / d);
  const float pi = engine::Mathf::PI;
  ta = Vector2(std::sin(pi - alpha), -std::cos(pi - alpha)) * r;
  tb = Vector2(-std::sin(alpha + pi), std::cos(alpha + pi)) * r;
  return true;
}

bool Circle3::FindLineSegmentIntersection(const Vector2& c, float R, const Vector2& a, const Vector2& b,
                                          float& t1, float& t2) {
  const Vector2 f = a - c;
  const Vector2 e = b - a;
  const float fe = Vector2::Dot(f, e);
  const float ee = Vector2::Dot(e, e);
  const float disc = 4 * fe * fe - 4 * (Vector2::Dot(f, f) - R * R) * ee;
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

}  // namespace Corvel
