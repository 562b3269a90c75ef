/*
 * Does the float vector arithmetic for positions, directions and movement in 3D. Small operations
 * are constexpr and sit in the struct, while those that use the free operators are defined after
 * them, further down. The functions keep no state; SmoothDamp instead works on a velocity that the
 * caller owns and passes back in on each step. Near-zero lengths are caught before a division in
 * normalising, projecting and measuring angles, so these return a defined value there. Conversions
 * from Vector4 and Vector3Int get their bodies in those types' headers.
 */
#pragma once
#include <ostream>
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

// Names alone suffice for the reference parameters below; the full headers include this one, so
// including them here would form a cycle.
struct Vector4;
struct Vector3Int;

// 3D vector and point, left-handed: +X right, +Y up, +Z forward. Equality is approximate.
struct Vector3 {
  float x = 0.0F;
  float y = 0.0F;
  float z = 0.0F;

  // Serves as the shortest length that Normalize still divides by, and, squared, as the tolerance
  // of operator==. Changing it affects both.
  static constexpr float kEpsilon = 0.00001F;
  // Angle compares this with the product of the two lengths, not with one length, so it is far
  // smaller than kEpsilon.
  static constexpr float kEpsilonNormalSqrt = 1e-15F;

  constexpr Vector3() = default;
  constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
  constexpr Vector3(float x, float y) : x(x), y(y), z(0.0F) {}
  // z = 0.
  explicit constexpr Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0F) {}
  // Drops w. Defined in Vector4.h / Vector3Int.h.
  explicit constexpr Vector3(const Vector4& v);
  explicit constexpr Vector3(const Vector3Int& v);

  static const Vector3 zero;
  static const Vector3 one;
  static const Vector3 up;
  static const Vector3 down;
  static const Vector3 left;
  static const Vector3 right;
  static const Vector3 forward;
  static const Vector3 back;
  static const Vector3 positiveInfinity;
  static const Vector3 negativeInfinity;

  // Returns a reference, so a component can be written by index; the const overload hands back a
  // copy. Both throw outside 0 to 2.
  constexpr float& operator[](int index) {
    switch (index) {
      case 0: return x;
      case 1: return y;
      case 2: return z;
      default: throw std::out_of_range("Invalid Vector3 index!");
    }
  }
  constexpr float operator[](int index) const {
    switch (index) {
      case 0: return x;
      case 1: return y;
      case 2: return z;
      default: throw std::out_of_range("Invalid Vector3 index!");
    }
  }

  constexpr void Set(float newX, float newY, float newZ) {
    x = newX;
    y = newY;
    z = newZ;
  }

  float Magnitude() const { return Mathf::Sqrt(x * x + y * y + z * z); }
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  // Zero when the magnitude is at most kEpsilon.
  Vector3 Normalized() const { return Normalize(*this); }
  // The static overload takes an argument and returns a result, while this one overwrites the
  // vector. A vector too short to normalise loses its value and becomes zero.
  void Normalize() { *this = Normalize(*this); }
  constexpr void Scale(const Vector3& scale) {
    x *= scale.x;
    y *= scale.y;
    z *= scale.z;
  }

  static Vector3 Normalize(const Vector3& value);
  static constexpr float Dot(const Vector3& a, const Vector3& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
  }
  // The order of the arguments sets the sign: right x up gives {0, 0, 1}, which is forward, and up
  // x right gives back. Parallel vectors give zero.
  static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Magnitude(const Vector3& v) { return v.Magnitude(); }
  static constexpr float SqrMagnitude(const Vector3& v) { return v.SqrMagnitude(); }
  static float Distance(const Vector3& a, const Vector3& b);
  static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
  }
  static constexpr Vector3 Min(const Vector3& a, const Vector3& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static constexpr Vector3 Max(const Vector3& a, const Vector3& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }
  // Limits t to 0..1 before blending. From 0 to 10 on an axis, t = 1.5 gives 10 here and 15 in
  // LerpUnclamped.
  static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
  static Vector3 ClampMagnitude(const Vector3& vector, float maxLength);
  // Zero when onNormal is zero.
  static constexpr Vector3 Project(const Vector3& vector, const Vector3& onNormal) {
    // Dividing by the squared length means onNormal need not be a unit vector. For {3, 4, 0} onto
    // {2, 0, 0}, sqrMag is 4 and dot is 6, so x is 2 * 6 / 4 = 3 and the result is {3, 0, 0}.
    float sqrMag = Dot(onNormal, onNormal);
    if (sqrMag < Mathf::Epsilon) return {0.0F, 0.0F, 0.0F};
    float dot = Dot(vector, onNormal);
    return {onNormal.x * dot / sqrMag, onNormal.y * dot / sqrMag, onNormal.z * dot / sqrMag};
  }
  // The vector itself when planeNormal is zero.
  static constexpr Vector3 ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
    // Subtracts what Project would return, so the two results add up to the vector, apart from
    // rounding. With {3, 4, 0} and normal {0, 2, 0}, y is 4 - 2 * 8 / 4 = 0, leaving {3, 0, 0}.
    float sqrMag = Dot(planeNormal, planeNormal);
    if (sqrMag < Mathf::Epsilon) return vector;
    float dot = Dot(vector, planeNormal);
    return {vector.x - planeNormal.x * dot / sqrMag, vector.y - planeNormal.y * dot / sqrMag,
            vector.z - planeNormal.z * dot / sqrMag};
  }
  // inNormal must have unit length, as nothing here divides by its length. {1, -1, 0} off up has a
  // dot of -1 and a factor of 2, giving {1, 1, 0}.
  static constexpr Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal) {
    float factor = -2.0F * Dot(inNormal, inDirection);
    return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y,
            factor * inNormal.z + inDirection.z};
  }
  // Unsigned angle in degrees; 0 when either vector is (nearly) zero.
  static float Angle(const Vector3& from, const Vector3& to);
  // Positive when turning `from` into `to` is a positive rotation about `axis`, as AngleAxis.
  static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
  // currentVelocity is both read and written. Keep one per moving value, carry it over between
  // calls, and start it at zero for a value at rest.
  static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime);
};

inline constexpr Vector3 Vector3::zero{0.0F, 0.0F, 0.0F};
inline constexpr Vector3 Vector3::one{1.0F, 1.0F, 1.0F};
inline constexpr Vector3 Vector3::up{0.0F, 1.0F, 0.0F};
inline constexpr Vector3 Vector3::down{0.0F, -1.0F, 0.0F};
inline constexpr Vector3 Vector3::left{-1.0F, 0.0F, 0.0F};
inline constexpr Vector3 Vector3::right{1.0F, 0.0F, 0.0F};
inline constexpr Vector3 Vector3::forward{0.0F, 0.0F, 1.0F};
inline constexpr Vector3 Vector3::back{0.0F, 0.0F, -1.0F};
inline constexpr Vector3 Vector3::positiveInfinity{Mathf::Infinity, Mathf::Infinity,
                                                   Mathf::Infinity};
inline constexpr Vector3 Vector3::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity};

constexpr Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
constexpr Vector3 operator*(const Vector3& a, float d) { return {a.x * d, a.y * d, a.z * d}; }
constexpr Vector3 operator*(float d, const Vector3& a) { return {a.x * d, a.y * d, a.z * d}; }
// There is no check for zero: float division then yields infinities or NaN instead of throwing as
// the integer vectors do.
constexpr Vector3 operator/(const Vector3& a, float d) { return {a.x / d, a.y / d, a.z / d}; }
constexpr Vector3& operator+=(Vector3& a, const Vector3& b) { return a = a + b; }
constexpr Vector3& operator-=(Vector3& a, const Vector3& b) { return a = a - b; }
constexpr Vector3& operator*=(Vector3& a, float d) { return a = a * d; }
constexpr Vector3& operator/=(Vector3& a, float d) { return a = a / d; }

// Equal when the squared distance is below kEpsilon^2.
constexpr bool operator==(const Vector3& a, const Vector3& b) {
  // Comparing squares saves a root. The tolerance makes equality non-transitive: a may equal b and
  // b equal c while a and c differ. Infinite vectors compare unequal even to themselves, because
  // infinity minus infinity is NaN.
  float dx = a.x - b.x;
  float dy = a.y - b.y;
  float dz = a.z - b.z;
  return dx * dx + dy * dy + dz * dz < Vector3::kEpsilon * Vector3::kEpsilon;
}
constexpr bool operator!=(const Vector3& a, const Vector3& b) { return !(a == b); }

inline std::ostream& operator<<(std::ostream& os, const Vector3& v) {
  return os << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

inline Vector3 Vector3::Normalize(const Vector3& value) {
  float mag = value.Magnitude();
  // A NaN magnitude fails this comparison too, so it also ends in zero.
  if (mag > kEpsilon) return value / mag;
  return zero;
}

inline float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }

inline Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target,
                                    float maxDistanceDelta) {
  Vector3 to = target - current;
  float sqDist = to.SqrMagnitude();
  // The zero test prevents a division by zero below. The sign test is needed because squaring
  // would hide a negative step, which is meant to move away from the target: from 0 toward 10, a
  // step of 3 gives 3 and a step of -3 gives -3. Returning target itself makes the arrival exact.
  if (sqDist == 0.0F ||
      (maxDistanceDelta >= 0.0F && sqDist <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  float dist = Mathf::Sqrt(sqDist);
  return {current.x + to.x / dist * maxDistanceDelta, current.y + to.y / dist * maxDistanceDelta,
          current.z + to.z / dist * maxDistanceDelta};
}

inline Vector3 Vector3::ClampMagnitude(const Vector3& vector, float maxLength) {
  float sqrMag = vector.SqrMagnitude();
  // A zero vector can't pass this test, so mag is never zero in the division. {6, 8, 0} limited to
  // 5 has 100 > 25 and mag 10, giving {3, 4, 0}.
  if (sqrMag > maxLength * maxLength) {
    float mag = Mathf::Sqrt(sqrMag);
    return {vector.x / mag * maxLength, vector.y / mag * maxLength, vector.z / mag * maxLength};
  }
  return vector;
}

inline float Vector3::Angle(const Vector3& from, const Vector3& to) {
  // One root of the product replaces a root for each vector, and the inputs need not be
  // normalised.
  float denominator = Mathf::Sqrt(from.SqrMagnitude() * to.SqrMagnitude());
  if (denominator < kEpsilonNormalSqrt) return 0.0F;
  // Rounding can push the cosine of parallel vectors slightly past 1, where an arc cosine has no
  // value, so it is clamped first.
  float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0F, 1.0F);
  return Mathf::Acos(dot) * Mathf::Rad2Deg;
}

inline float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  float unsignedAngle = Angle(from, to);
  // The cross product points along the axis of the turn, so its dot with axis tells the direction.
  // Right to up gives {0, 0, 1}: +90 about forward and -90 about back.
  Vector3 cross = Cross(from, to);
  return unsignedAngle * Mathf::Sign(Dot(axis, cross));
}

inline Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target,
                                   Vector3& currentVelocity, float smoothTime, float maxSpeed,
                                   float deltaTime) {
  // Keeps the division for omega finite when smoothTime is zero or negative.
  smoothTime = Mathf::Max(0.0001F, smoothTime);
  float omega = 2.0F / smoothTime;
  float x = omega * deltaTime;
  float exp = 1.0F / (1.0F + x + 0.48F * x * x + 0.235F * x * x * x);

  Vector3 change = current - target;
  Vector3 originalTo = target;
  float maxChange = maxSpeed * smoothTime;
  float maxChangeSq = maxChange * maxChange;
  float sqrMag = change.SqrMagnitude();
  // Limits speed by shortening the distance the spring sees. With maxSpeed 10 and smoothTime 0.5,
  // a gap of 20 is cut to 5, and moved becomes a nearer goal 5 units ahead of current. An infinite
  // maxSpeed never cuts it.
  if (sqrMag > maxChangeSq) change = change / Mathf::Sqrt(sqrMag) * maxChange;
  Vector3 moved = current - change;

  // Must be computed before currentVelocity is overwritten, since both the new velocity and the
  // output build on the old one.
  Vector3 temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * exp;
  Vector3 output = moved + (change + temp) * exp;

  // Passed the target: stop on it.
  if (Dot(originalTo - current, output - originalTo) > 0.0F) {
    // The dot product is positive once output lies beyond the target as seen from current.
    // Clearing the velocity as well stops the next call from carrying the motion on past it.
    output = originalTo;
    currentVelocity = zero;
  }
  return output;
}

}  // namespace engine
