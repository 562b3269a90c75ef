/*
 * Handles directions and turns in the horizontal plane by zeroing or ignoring y, then hands the
 * result to Vector3, Quaternion or Transform.
 */
#include "engine/math/VectorXZ.h"

#include <cmath>

namespace engine {

Vector3 NormalizedXZ(const Vector3& v) { return Vector3::Normalize({v.x, 0.0f, v.z}); }

float SqrMagnitudeXZ(const Vector3& v) { return v.x * v.x + v.z * v.z; }

Vector3 RotateAroundY(const Vector3& v, float degrees) {
  const float r = degrees * (3.14159265358979f / 180.0f);
  const float c = std::cos(r);
  const float s = std::sin(r);
  // At 90 degrees c is about 0 and s is 1, so {0, 0, 1} becomes {1, 0, 0}.
  return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

Quaternion LookRotationXZ(const Vector3& from, const Vector3& to, const Vector3& up) {
  Vector3 forward = to - from;
  forward.y = 0.0f;
  // A target straight above or below leaves no heading to look along.
  if (SqrMagnitudeXZ(forward) == 0.0f) return Quaternion::identity;
  return Quaternion::LookRotation(forward, up);
}

void LookAtXZ(Transform& transform, const Vector3& point) {
  const Vector3 position = transform.Position();
  transform.LookAt({point.x, position.y, point.z});
}

}  // namespace engine
