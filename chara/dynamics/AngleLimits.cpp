/*
 * Measures a vector's angle in the side/forward plane, where 0 is forward and positive angles lean
 * towards side. ConstrainVector alters the vector by that angle, while GetLimitRatio only rates
 * it. The axes are expected to be unit length and perpendicular.
 */
#include "chara/dynamics/AngleLimits.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace Corvel {

using engine::Mathf;
using engine::Vector3;

namespace {

// Signed angle of the vector's part across basisUp, towards basisSide, in degrees.
float PlanarAngle(const Vector3& side, const Vector3& up, const Vector3& vector) {
  const Vector3 planar = (vector - Vector3::Project(vector, up)).Normalized();
  return std::asin(Mathf::Clamp(Vector3::Dot(planar, side), -1.0F, 1.0F)) * Mathf::Rad2Deg;
}

}  // namespace

// 0 degrees gives forward and 90 gives side.
Vector3 AngleLimits::GetAngleVector(const Vector3& side, const Vector3& forward, float degrees) {
  const float radians = degrees * (Mathf::PI / 180.0F);
  return side * std::sin(radians) + forward * std::cos(radians);
}

void AngleLimits::CopyTo(AngleLimits& target) const {
  target.active = active;
  target.min = min;
  target.max = max;
}

// Does not look at active, so the caller decides whether the limit applies. With an angle of 40, a
// strength of 50 and a step of 0.1, the spring takes off 40 * 50 * 0.01 = 20; a range of -10 to 10
// then clamps 20 to 10 and the result is true.
bool AngleLimits::ConstrainVector(const Vector3& side, const Vector3& up, const Vector3& forward,
                                  float springStrength, float deltaTime, Vector3& vector) const {
  const Vector3 alongUp = Vector3::Project(vector, up);
  const Vector3 planar = vector - alongUp;
  const float length = planar.Magnitude();
  const Vector3 direction = planar / length;  // a vector along basisUp turns into NaN; the bone repairs it
  const float angle = std::asin(Mathf::Clamp(Vector3::Dot(direction, side), -1.0F, 1.0F)) * Mathf::Rad2Deg;
  const float sprung = angle - angle * springStrength * deltaTime * deltaTime;
  const float limited = Mathf::Clamp(sprung, min, max);
  vector = GetAngleVector(side, forward, limited) * length + alongUp;
  return limited != sprung;
}

float AngleLimits::GetLimitRatio(const Vector3& side, const Vector3& up, bool isFacingBackwards,
                                 const Vector3& originToTip) const {
  if (!active) return 1;
  float angle = PlanarAngle(side, up, originToTip);
  if (isFacingBackwards) angle = angle > 0 ? angle + 90 : angle - 90;
  const float half = (max - min) * 0.5F;
  // Keeps the division below from a width near zero.
  if (half <= 0.001F) return 1;
  const float centre = (max + min) * 0.5F;
  const float nearEdge = Mathf::Clamp(std::fabs(angle - centre) / half, 0.0F, 1.0F);
  const float wide = Mathf::Clamp((max - min) / 180.0F, 0.0F, 1.0F);
  // For a range of -45 to 45, wide is 0.5: angle 0 gives 0.5, 22.5 gives 0.25 and the edge gives
  // 0.
  return (1 - nearEdge) * wide;
}

}  // namespace Corvel
