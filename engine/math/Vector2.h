/*
 * Provides a 2D float vector with component-wise arithmetic, length and angle helpers, and
 * movement functions that step a point towards a target. The simple operations are constexpr,
 * while those that depend on a square root or arc cosine are plain inline functions. Several of
 * these are defined after the free operators because their bodies use them. The functions keep no
 * state between calls; SmoothDamp carries its velocity in a variable the caller owns and passes
 * back each step.
 */
#pragma once
#include <ostream>
#include <stdexcept>

#include "engine/math/Mathf.h"

namespace engine {

// Forward declarations are enough for the reference parameters of the converting constructors, so
// the larger vector headers need not be included here. Code that calls such a conversion must
// include the header that defines it.
struct Vector3;
struct Vector4;
struct Vector2Int;

// 2D vector and point. Equality is approximate, like the engine's.
struct Vector2 {
  float x = 0.0F;
  float y = 0.0F;

  // A length threshold, used as it is by Normalized and squared by operator==.
  static constexpr float kEpsilon = 0.00001F;
  // Lower bound for the product of two lengths in Angle, not for a single length.
  static constexpr float kEpsilonNormalSqrt = 1e-15F;

  constexpr Vector2() = default;
  constexpr Vector2(float x, float y) : x(x), y(y) {}
  // Drops z (and w). Defined in Vector3.h / Vector4.h / Vector2Int.h.
  explicit constexpr Vector2(const Vector3& v);
  explicit constexpr Vector2(const Vector4& v);
  explicit constexpr Vector2(const Vector2Int& v);

  // Declared without an initializer because Vector2 is still incomplete inside its own body; the
  // constexpr definitions follow the struct.
  static const Vector2 zero;
  static const Vector2 one;
  static const Vector2 up;
  static const Vector2 down;
  static const Vector2 left;
  static const Vector2 right;
  static const Vector2 positiveInfinity;
  static const Vector2 negativeInfinity;

  // Returns a reference so that v[0] = 1 writes into the vector; the const overload returns a
  // copy.
  constexpr float& operator[](int index) {
    switch (index) {
      case 0: return x;
      case 1: return y;
      default: throw std::out_of_range("Invalid Vector2 index!");
    }
  }
  constexpr float operator[](int index) const {
    switch (index) {
      case 0: return x;
      case 1: return y;
      default: throw std::out_of_range("Invalid Vector2 index!");
    }
  }

  constexpr void Set(float newX, float newY) {
    x = newX;
    y = newY;
  }

  float Magnitude() const { return Mathf::Sqrt(x * x + y * y); }
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  // Zero when the magnitude is at most kEpsilon.
  Vector2 Normalized() const;
  void Normalize() { *this = Normalized(); }
  constexpr void Scale(const Vector2& scale) {
    x *= scale.x;
    y *= scale.y;
  }

  static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
  static float Magnitude(const Vector2& v) { return v.Magnitude(); }
  static constexpr float SqrMagnitude(const Vector2& v) { return v.SqrMagnitude(); }
  static float Distance(const Vector2& a, const Vector2& b);
  static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) {
    return {a.x * b.x, a.y * b.y};
  }
  static constexpr Vector2 Min(const Vector2& a, const Vector2& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
  }
  static constexpr Vector2 Max(const Vector2& a, const Vector2& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
  }
  static constexpr Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
    t = Mathf::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  // Extrapolates when t lies outside 0 to 1: from 2 to 6 with t = 1.5 gives 8, where Lerp would
  // stop at 6.
  static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
  static Vector2 ClampMagnitude(const Vector2& vector, float maxLength);
  // Expects a unit normal, as the correction grows with the normal's squared length. For direction
  // (1, -1) and normal (0, 1), the dot product is -1, factor is 2 and the result is (1, 1).
  static constexpr Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal) {
    float factor = -2.0F * Dot(inNormal, inDirection);
    return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y};
  }
  // Rotated 90 degrees counter-clockwise.
  static constexpr Vector2 Perpendicular(const Vector2& inDirection) {
    return {-inDirection.y, inDirection.x};
  }
  // Unsigned angle in degrees; 0 when either vector is (nearly) zero.
  static float Angle(const Vector2& from, const Vector2& to);
  // Positive when `to` is counter-clockwise from `from`.
  static float SignedAngle(const Vector2& from, const Vector2& to);
  static Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime);
};

inline constexpr Vector2 Vector2::zero{0.0F, 0.0F};
inline constexpr Vector2 Vector2::one{1.0F, 1.0F};
inline constexpr Vector2 Vector2::up{0.0F, 1.0F};
inline constexpr Vector2 Vector2::down{0.0F, -1.0F};
inline constexpr Vector2 Vector2::left{-1.0F, 0.0F};
inline constexpr Vector2 Vector2::right{1.0F, 0.0F};
inline constexpr Vector2 Vector2::positiveInfinity{Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector2 Vector2::negativeInfinity{Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity};

constexpr Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
// Multiplies matching components; use Dot for the scalar product.
constexpr Vector2 operator*(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vector2 operator/(const Vector2& a, const Vector2& b) { return {a.x / b.x, a.y / b.y}; }
constexpr Vector2 operator-(const Vector2& a) { return {-a.x, -a.y}; }
constexpr Vector2 operator*(const Vector2& a, float d) { return {a.x * d, a.y * d}; }
constexpr Vector2 operator*(float d, const Vector2& a) { return {a.x * d, a.y * d}; }
constexpr Vector2 operator/(const Vector2& a, float d) { return {a.x / d, a.y / d}; }
constexpr Vector2& operator+=(Vector2& a, const Vector2& b) { return a = a + b; }
constexpr Vector2& operator-=(Vector2& a, const Vector2& b) { return a = a - b; }
constexpr Vector2& operator*=(Vector2& a, float d) { return a = a * d; }
constexpr Vector2& operator/=(Vector2& a, float d) { return a = a / d; }

// Equal when the squared distance is below kEpsilon^2.
constexpr bool operator==(const Vector2& a, const Vector2& b) {
  float dx = a.x - b.x;
  float dy = a.y - b.y;
  // A tolerance is not transitive: x values 0, 0.000008 and 0.000016 with equal y match their
  // neighbours, but the first and last differ. Do not rely on this operator for grouping or
  // hashing.
  return dx * dx + dy * dy < Vector2::kEpsilon * Vector2::kEpsilon;
}
constexpr bool operator!=(const Vector2& a, const Vector2& b) { return !(a == b); }

inline std::ostream& operator<<(std::ostream& os, const Vector2& v) {
  return os << '(' << v.x << ", " << v.y << ')';
}

inline Vector2 Vector2::Normalized() const {
  float mag = Magnitude();
  // The threshold keeps tiny vectors from being divided by a length near zero. (3, 4) has length 5
  // and becomes (0.6, 0.8).
  if (mag > kEpsilon) return *this / mag;
  return zero;
}

inline float Vector2::Distance(const Vector2& a, const Vector2& b) { return (a - b).Magnitude(); }

inline Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target,
                                    float maxDistanceDelta) {
  Vector2 to = target - current;
  float sqDist = to.SqrMagnitude();
  // The zero-distance test stands apart because a negative maxDistanceDelta skips the second
  // condition, and the division by dist below would then be 0 / 0. Comparing squares avoids a
  // square root when the step reaches the target, and returning target itself prevents overshoot.
  if (sqDist == 0.0F ||
      (maxDistanceDelta >= 0.0F && sqDist <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  float dist = Mathf::Sqrt(sqDist);
  // From (0, 0) to (3, 4) with a step of 2, dist is 5 and the result is (1.2, 1.6). A negative
  // step moves away from the target.
  return {current.x + to.x / dist * maxDistanceDelta, current.y + to.y / dist * maxDistanceDelta};
}

inline Vector2 Vector2::ClampMagnitude(const Vector2& vector, float maxLength) {
  float sqrMag = vector.SqrMagnitude();
  // maxLength should not be negative, since squaring drops its sign. A zero vector never enters
  // this branch, so mag is not zero. With maxLength 5, (6, 8) is scaled to (3, 4).
  if (sqrMag > maxLength * maxLength) {
    float mag = Mathf::Sqrt(sqrMag);
    return {vector.x / mag * maxLength, vector.y / mag * maxLength};
  }
  return vector;
}

inline float Vector2::Angle(const Vector2& from, const Vector2& to) {
  float denominator = Mathf::Sqrt(from.SqrMagnitude() * to.SqrMagnitude());
  if (denominator < kEpsilonNormalSqrt) return 0.0F;
  // Rounding can push the cosine of parallel vectors slightly past 1, where the arc cosine is
  // undefined, hence the clamp.
  float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0F, 1.0F);
  return Mathf::Acos(dot) * Mathf::Rad2Deg;
}

inline float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
  float unsignedAngle = Angle(from, to);
  // The sign comes from the z component of the 3D cross product: (1, 0) to (0, 1) gives 1 and so
  // +90, and swapping the arguments gives -90.
  float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
  return unsignedAngle * sign;
}

inline Vector2 Vector2::SmoothDamp(const Vector2& current, const Vector2& target,
                                   Vector2& currentVelocity, float smoothTime, float maxSpeed,
                                   float deltaTime) {
  // The lower limit keeps omega finite when the caller passes zero or a negative time.
  smoothTime = Mathf::Max(0.0001F, smoothTime);
  float omega = 2.0F / smoothTime;
  float x = omega * deltaTime;
  // Approximates e^-x with the reciprocal of a cubic. With smoothTime 0.5 and deltaTime 0.1, omega
  // is 4, x is 0.4 and exp is about 0.670.
  float exp = 1.0F / (1.0F + x + 0.48F * x * x + 0.235F * x * x * x);

  Vector2 change = current - target;
  Vector2 originalTo = target;
  float maxChange = maxSpeed * smoothTime;
  float maxChangeSq = maxChange * maxChange;
  float sqrMag = change.SqrMagnitude();
  // Shortening the offset to maxSpeed * smoothTime limits the speed of the approach.
  if (sqrMag > maxChangeSq) change = change / Mathf::Sqrt(sqrMag) * maxChange;
  // The point to approach in this step; it lies short of target when the offset was shortened.
  Vector2 moved = current - change;

  // Must use the incoming velocity, so it is computed before currentVelocity is overwritten. With
  // deltaTime 0, temp is 0 and exp is 1, which leaves both position and velocity as they were.
  Vector2 temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * exp;
  Vector2 output = moved + (change + temp) * exp;

  // Passed the target: stop on it.
  Vector2 origMinusCurrent = originalTo - current;
  Vector2 outMinusOrig = output - originalTo;
  // A positive dot product means output lies beyond the target as seen from current: going from 0
  // to 10 and landing on 10.5 gives 10 * 0.5. Clearing the velocity as well stops the next call
  // from carrying on past the target.
  if (Dot(origMinusCurrent, outMinusOrig) > 0.0F) {
    output = originalTo;
    currentVelocity = zero;
  }
  return output;
}

}  // namespace engine
