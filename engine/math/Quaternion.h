#pragma once
#include <ostream>
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

// Rotation as a unit quaternion. Euler angles are in degrees and apply Z, then X, then Y
// (q = qY * qX * qZ), the engine's convention. A default-constructed quaternion is all zeros,
// like the engine's; use `identity` for "no rotation".
struct Quaternion {
  float x = 0.0F;
  float y = 0.0F;
  float z = 0.0F;
  float w = 0.0F;

  static constexpr float kEpsilon = 0.000001F;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  static const Quaternion identity;

  constexpr float& operator[](int index) {
    switch (index) {
      case 0: return x;
      case 1: return y;
      case 2: return z;
      case 3: return w;
      default: throw std::out_of_range("Invalid Quaternion index!");
    }
  }
  constexpr float operator[](int index) const {
    switch (index) {
      case 0: return x;
      case 1: return y;
      case 2: return z;
      case 3: return w;
      default: throw std::out_of_range("Invalid Quaternion index!");
    }
  }

  constexpr void Set(float newX, float newY, float newZ, float newW) {
    x = newX;
    y = newY;
    z = newZ;
    w = newW;
  }

  // --- Euler angles ---------------------------------------------------------------------------
  static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
  static Quaternion Euler(const Vector3& eulerDegrees) {
    return Euler(eulerDegrees.x, eulerDegrees.y, eulerDegrees.z);
  }
  // Each angle in [0, 360). At x = +-90 (gimbal lock) z reads 0 and y carries the whole turn.
  Vector3 EulerAngles() const;
  void SetEulerAngles(const Vector3& eulerDegrees) { *this = Euler(eulerDegrees); }

  // --- construction ---------------------------------------------------------------------------
  // Identity when the axis is (nearly) zero.
  static Quaternion AngleAxis(float angleDegrees, const Vector3& axis);
  // Angle in [0, 360]; axis (1, 0, 0) when there is no rotation.
  void ToAngleAxis(float& angleDegrees, Vector3& axis) const;
  // Rotation whose +Z looks along forward and whose +Y leans towards upwards. Identity for a
  // zero forward; when forward and upwards are parallel, the shortest turn from +Z to forward.
  static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up);
  void SetLookRotation(const Vector3& view, const Vector3& up = Vector3::up) {
    *this = LookRotation(view, up);
  }
  // Shortest rotation taking fromDirection to toDirection; identity if either is zero.
  static Quaternion FromToRotation(const Vector3& fromDirection, const Vector3& toDirection);
  void SetFromToRotation(const Vector3& fromDirection, const Vector3& toDirection) {
    *this = FromToRotation(fromDirection, toDirection);
  }

  // --- algebra --------------------------------------------------------------------------------
  // The conjugate: the inverse of a unit quaternion, as the engine computes it.
  static constexpr Quaternion Inverse(const Quaternion& q) { return {-q.x, -q.y, -q.z, q.w}; }
  static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  // Angle between two rotations in degrees, in [0, 180].
  static float Angle(const Quaternion& a, const Quaternion& b);
  // Identity when the magnitude is below Mathf::Epsilon.
  static Quaternion Normalize(const Quaternion& q);
  Quaternion Normalized() const { return Normalize(*this); }
  void Normalize() { *this = Normalize(*this); }

  // --- interpolation --------------------------------------------------------------------------
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  // Component-wise along the shorter arc, then normalised.
  static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
  static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to,
                                  float maxDegreesDelta);

  // Same rotation within tolerance; note q and -q compare unequal, as in the engine.
  static constexpr bool IsEqualUsingDot(float dot) { return dot > 1.0F - kEpsilon; }
};

inline constexpr Quaternion Quaternion::identity{0.0F, 0.0F, 0.0F, 1.0F};

// Applies rhs first, then lhs.
constexpr Quaternion operator*(const Quaternion& lhs, const Quaternion& rhs) {
  return {lhs.w * rhs.x + lhs.x * rhs.w + lhs.y * rhs.z - lhs.z * rhs.y,
          lhs.w * rhs.y + lhs.y * rhs.w + lhs.z * rhs.x - lhs.x * rhs.z,
          lhs.w * rhs.z + lhs.z * rhs.w + lhs.x * rhs.y - lhs.y * rhs.x,
          lhs.w * rhs.w - lhs.x * rhs.x - lhs.y * rhs.y - lhs.z * rhs.z};
}
constexpr Quaternion& operator*=(Quaternion& lhs, const Quaternion& rhs) { return lhs = lhs * rhs; }

// Rotates the point.
constexpr Vector3 operator*(const Quaternion& rotation, const Vector3& point) {
  float x = rotation.x * 2.0F;
  float y = rotation.y * 2.0F;
  float z = rotation.z * 2.0F;
  float xx = rotation.x * x;
  float yy = rotation.y * y;
  float zz = rotation.z * z;
  float xy = rotation.x * y;
  float xz = rotation.x * z;
  float yz = rotation.y * z;
  float wx = rotation.w * x;
  float wy = rotation.w * y;
  float wz = rotation.w * z;
  return {(1.0F - (yy + zz)) * point.x + (xy - wz) * point.y + (xz + wy) * point.z,
          (xy + wz) * point.x + (1.0F - (xx + zz)) * point.y + (yz - wx) * point.z,
          (xz - wy) * point.x + (yz + wx) * point.y + (1.0F - (xx + yy)) * point.z};
}

constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
  return Quaternion::IsEqualUsingDot(Quaternion::Dot(a, b));
}
constexpr bool operator!=(const Quaternion& a, const Quaternion& b) { return !(a == b); }

inline std::ostream& operator<<(std::ostream& os, const Quaternion& q) {
  return os << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

namespace math_detail {
// Unit quaternion of a row-major 3x3 rotation matrix (Shoemake), normalised.
Quaternion MatrixToQuaternion(const float m[3][3]);
}  // namespace math_detail

}  // namespace engine
