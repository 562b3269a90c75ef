/*
 * Does float arithmetic on four components, giving w the same weight as x, y and z in lengths, dot
 * products and comparisons. Shorter vectors are widened by filling with zeros and narrowed by
 * dropping the tail, and this header completes the Vector2 and Vector3 constructors that do so.
 * Functions that need the free operators are declared in the struct and defined after those
 * operators. Normalize and Project test for a near-zero length before they divide and fall back to
 * zero.
 */
#pragma once
#include <ostream>
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// 4D vector (homogeneous points, matrix rows and columns). Equality is approximate.
struct Vector4 {
  float x = 0.0F;
  float y = 0.0F;
  float z = 0.0F;
  float w = 0.0F;

  // Used twice: as the length at or below which Normalize gives zero, and squared as the limit in
  // operator==.
  static constexpr float kEpsilon = 0.00001F;

  constexpr Vector4() = default;
  constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
  // w becomes 0, which in homogeneous coordinates marks a direction that translation leaves alone.
  // Pass w = 1 explicitly for a point.
  constexpr Vector4(float x, float y, float z) : x(x), y(y), z(z), w(0.0F) {}
  constexpr Vector4(float x, float y) : x(x), y(y), z(0.0F), w(0.0F) {}
  // Missing components are 0.
  explicit constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z), w(0.0F) {}
  explicit constexpr Vector4(const Vector2& v) : x(v.x), y(v.y), z(0.0F), w(0.0F) {}

  static const Vector4 zero;
  static const Vector4 one;
  static const Vector4 positiveInfinity;
  static const Vector4 negativeInfinity;

  // Index 3 is w, so a loop from 0 to 3 visits the components in declaration order; other values
  // throw.
  constexpr float& operator[](int index) {
    switch (index) {
      case 0: return x;
      case 1: return y;
      case 2: return z;
      case 3: return w;
      default: throw std::out_of_range("Invalid Vector4 index!");
    }
  }
  constexpr float operator[](int index) const {
    switch (index) {
      case 0: return x;
      case 1: return y;
      case 2: return z;
      case 3: return w;
      default: throw std::out_of_range("Invalid Vector4 index!");
    }
  }

  constexpr void Set(float newX, float newY, float newZ, float newW) {
    x = newX;
    y = newY;
    z = newZ;
    w = newW;
  }

  // Includes w, so a point {0, 0, 0, 1} has length 1. Convert to Vector3 first if just the spatial
  // length is wanted.
  float Magnitude() const { return Mathf::Sqrt(SqrMagnitude()); }
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  // Zero when the magnitude is at most kEpsilon.
  Vector4 Normalized() const { return Normalize(*this); }
  // Divides w along with the rest to reach unit length in four dimensions. It is not the division
  // by w that turns a homogeneous point back into a position.
  void Normalize() { *this = Normalize(*this); }
  constexpr void Scale(const Vector4& scale) {
    x *= scale.x;
    y *= scale.y;
    z *= scale.z;
    w *= scale.w;
  }

  static Vector4 Normalize(const Vector4& value);
  static constexpr float Dot(const Vector4& a, const Vector4& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static float Magnitude(const Vector4& v) { return v.Magnitude(); }
  static constexpr float SqrMagnitude(const Vector4& v) { return v.SqrMagnitude(); }
  static float Distance(const Vector4& a, const Vector4& b);
  static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
  }
  static constexpr Vector4 Min(const Vector4& a, const Vector4& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
  }
  static constexpr Vector4 Max(const Vector4& a, const Vector4& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
  }
  // t is held to 0..1, so the result stays between the ends. LerpUnclamped extrapolates instead:
  // from 2 to 4 on a component, t = 2 gives 6.
  static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
            a.w + (b.w - a.w) * t};
  }
  static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta);
  // Zero when onNormal is zero (instead of NaN).
  static constexpr Vector4 Project(const Vector4& a, const Vector4& onNormal);
};

// These definitions stand outside the struct because its type is incomplete until the closing
// brace.
inline constexpr Vector4 Vector4::zero{0.0F, 0.0F, 0.0F, 0.0F};
inline constexpr Vector4 Vector4::one{1.0F, 1.0F, 1.0F, 1.0F};
inline constexpr Vector4 Vector4::positiveInfinity{Mathf::Infinity, Mathf::Infinity,
                                                   Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector4 Vector4::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity};

constexpr Vector2::Vector2(const Vector4& v) : x(v.x), y(v.y) {}
// Copies x, y and z as they are, without dividing by w: {2, 4, 6, 2} becomes {2, 4, 6}. A caller
// with a projected point has to divide first.
constexpr Vector3::Vector3(const Vector4& v) : x(v.x), y(v.y), z(v.z) {}

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator-(const Vector4& a) { return {-a.x, -a.y, -a.z, -a.w}; }
constexpr Vector4 operator*(const Vector4& a, float d) {
  return {a.x * d, a.y * d, a.z * d, a.w * d};
}
constexpr Vector4 operator*(float d, const Vector4& a) {
  return {a.x * d, a.y * d, a.z * d, a.w * d};
}
constexpr Vector4 operator/(const Vector4& a, float d) {
  return {a.x / d, a.y / d, a.z / d, a.w / d};
}
constexpr Vector4& operator+=(Vector4& a, const Vector4& b) { return a = a + b; }
constexpr Vector4& operator-=(Vector4& a, const Vector4& b) { return a = a - b; }
constexpr Vector4& operator*=(Vector4& a, float d) { return a = a * d; }
constexpr Vector4& operator/=(Vector4& a, float d) { return a = a / d; }

// Equal when the squared distance is below kEpsilon^2.
constexpr bool operator==(const Vector4& a, const Vector4& b) {
  // The difference in w counts as much as the others, so a point and a direction with the same x,
  // y and z are unequal. A gap of 0.000005 on one component still passes as equal.
  float dx = a.x - b.x;
  float dy = a.y - b.y;
  float dz = a.z - b.z;
  float dw = a.w - b.w;
  return dx * dx + dy * dy + dz * dz + dw * dw < Vector4::kEpsilon * Vector4::kEpsilon;
}
constexpr bool operator!=(const Vector4& a, const Vector4& b) { return !(a == b); }

inline std::ostream& operator<<(std::ostream& os, const Vector4& v) {
  return os << '(' << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ')';
}

// Placed after the operators because the body multiplies a vector by a float. It stays constexpr,
// so it can be used in constant expressions that come after this definition.
constexpr Vector4 Vector4::Project(const Vector4& a, const Vector4& onNormal) {
  float sqrMag = Dot(onNormal, onNormal);
  if (sqrMag < Mathf::Epsilon) return {0.0F, 0.0F, 0.0F, 0.0F};
  // The quotient is one scale factor for the whole vector, and onNormal may have any usable
  // length. For a = {2, 3, 0, 4} and onNormal = {0, 0, 0, 2}, it is 8 / 4 = 2, giving {0, 0, 0,
  // 4}.
  return onNormal * (Dot(a, onNormal) / sqrMag);
}

inline Vector4 Vector4::Normalize(const Vector4& value) {
  float mag = value.Magnitude();
  // The strict comparison sends a length of exactly kEpsilon, and a NaN length, to the zero
  // result.
  if (mag > kEpsilon) return value / mag;
  return zero;
}

inline float Vector4::Distance(const Vector4& a, const Vector4& b) { return (a - b).Magnitude(); }

inline Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target,
                                    float maxDistanceDelta) {
  Vector4 to = target - current;
  float sqDist = to.SqrMagnitude();
  // Ends the move exactly on target when it is within reach, and keeps a zero distance from the
  // division below. A negative step skips the reach test, since its square would look like a
  // positive reach.
  if (sqDist == 0.0F ||
      (maxDistanceDelta >= 0.0F && sqDist <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  // The gap is reduced to unit length and then stretched to the step: from zero toward {0, 0, 0,
  // 10} with a step of 4 gives {0, 0, 0, 4}.
  return current + to / Mathf::Sqrt(sqDist) * maxDistanceDelta;
}

}  // namespace engine
