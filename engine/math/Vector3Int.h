/*
 * Handles whole-number cells and offsets in 3D, following the same pattern as Vector2Int with a z
 * component added. Component arithmetic stays in int32_t through the math_detail helpers, and
 * becomes float only for lengths, distances and conversion to Vector3. This header also supplies
 * the bodies of the Vector2Int and Vector3 constructors that take a Vector3Int, because the type
 * is complete only here. Float positions come in through the three rounding functions, which treat
 * each axis separately.
 */
#pragma once
#include <cstdint>
#include <ostream>
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace engine {

// 3D integer vector (grid cells). Arithmetic wraps on overflow; equality is exact.
struct Vector3Int {
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;

  constexpr Vector3Int() = default;
  constexpr Vector3Int(int32_t x, int32_t y, int32_t z) : x(x), y(y), z(z) {}
  constexpr Vector3Int(int32_t x, int32_t y) : x(x), y(y), z(0) {}
  // z = 0.
  explicit constexpr Vector3Int(const Vector2Int& v) : x(v.x), y(v.y), z(0) {}

  // Defined after the struct, since a constexpr object of this type needs the complete type.
  static const Vector3Int zero;
  static const Vector3Int one;
  static const Vector3Int up;
  static const Vector3Int down;
  static const Vector3Int left;
  static const Vector3Int right;
  static const Vector3Int forward;
  static const Vector3Int back;

  // Gives write access by index, so v[2] = 7 sets z; an index outside 0 to 2 throws rather than
  // touching other memory.
  constexpr int32_t& operator[](int index) {
    switch (index) {
      case 0: return x;
      case 1: return y;
      case 2: return z;
      default: throw std::out_of_range("Invalid Vector3Int index addressed!");
    }
  }
  constexpr int32_t operator[](int index) const {
    switch (index) {
      case 0: return x;
      case 1: return y;
      case 2: return z;
      default: throw std::out_of_range("Invalid Vector3Int index addressed!");
    }
  }

  constexpr void Set(int32_t newX, int32_t newY, int32_t newZ) {
    x = newX;
    y = newY;
    z = newZ;
  }

  constexpr int32_t SqrMagnitude() const {
    using namespace math_detail;
    // Correct while the true sum fits in int32_t: {1, 2, 2} gives 1 + 4 + 4 = 9, and so a
    // Magnitude of 3.
    return WrapAdd(WrapAdd(WrapMul(x, x), WrapMul(y, y)), WrapMul(z, z));
  }
  float Magnitude() const { return Mathf::Sqrt(static_cast<float>(SqrMagnitude())); }
  constexpr void Scale(const Vector3Int& scale) {
    x = math_detail::WrapMul(x, scale.x);
    y = math_detail::WrapMul(y, scale.y);
    z = math_detail::WrapMul(z, scale.z);
  }
  // Clamps each component into [min, max].
  constexpr void Clamp(const Vector3Int& min, const Vector3Int& max) {
    // Max runs before Min, so where a pair of bounds is crossed the upper one decides.
    x = Mathf::Min(max.x, Mathf::Max(min.x, x));
    y = Mathf::Min(max.y, Mathf::Max(min.y, y));
    z = Mathf::Min(max.z, Mathf::Max(min.z, z));
  }

  static float Distance(const Vector3Int& a, const Vector3Int& b);
  static constexpr Vector3Int Min(const Vector3Int& a, const Vector3Int& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static constexpr Vector3Int Max(const Vector3Int& a, const Vector3Int& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }
  static constexpr Vector3Int Scale(const Vector3Int& a, const Vector3Int& b) {
    using namespace math_detail;
    return {WrapMul(a.x, b.x), WrapMul(a.y, b.y), WrapMul(a.z, b.z)};
  }
  // Rounds down on each axis, so {-0.5, 0.5, 1.5} falls in cell {-1, 0, 1}.
  static Vector3Int FloorToInt(const Vector3& v) {
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
  }
  static Vector3Int CeilToInt(const Vector3& v) {
    return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
  }
  static Vector3Int RoundToInt(const Vector3& v) {
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
  }
};

// The inline keyword lets many source files include these definitions and share one object, and
// constexpr fixes the values at compile time, before any runtime initialiser could read them.
inline constexpr Vector3Int Vector3Int::zero{0, 0, 0};
inline constexpr Vector3Int Vector3Int::one{1, 1, 1};
inline constexpr Vector3Int Vector3Int::up{0, 1, 0};
inline constexpr Vector3Int Vector3Int::down{0, -1, 0};
inline constexpr Vector3Int Vector3Int::left{-1, 0, 0};
inline constexpr Vector3Int Vector3Int::right{1, 0, 0};
inline constexpr Vector3Int Vector3Int::forward{0, 0, 1};
inline constexpr Vector3Int Vector3Int::back{0, 0, -1};

// Keeps x and y, not the horizontal pair x and z: {1, 2, 3} becomes {1, 2}.
constexpr Vector2Int::Vector2Int(const Vector3Int& v) : x(v.x), y(v.y) {}
// Large components can lose their last digits, because float is exact for consecutive integers
// only up to 2^24.
constexpr Vector3::Vector3(const Vector3Int& v)
    : x(static_cast<float>(v.x)), y(static_cast<float>(v.y)), z(static_cast<float>(v.z)) {}

constexpr Vector3Int operator+(const Vector3Int& a, const Vector3Int& b) {
  using namespace math_detail;
  return {WrapAdd(a.x, b.x), WrapAdd(a.y, b.y), WrapAdd(a.z, b.z)};
}
constexpr Vector3Int operator-(const Vector3Int& a, const Vector3Int& b) {
  using namespace math_detail;
  return {WrapSub(a.x, b.x), WrapSub(a.y, b.y), WrapSub(a.z, b.z)};
}
// A component holding the lowest int32_t stays unchanged, as its negation wraps.
constexpr Vector3Int operator-(const Vector3Int& a) {
  using namespace math_detail;
  return {WrapNeg(a.x), WrapNeg(a.y), WrapNeg(a.z)};
}
// Scales each axis by its own factor: {1, 2, 3} * {2, 2, 0} is {2, 4, 0}.
constexpr Vector3Int operator*(const Vector3Int& a, const Vector3Int& b) {
  return Vector3Int::Scale(a, b);
}
constexpr Vector3Int operator*(const Vector3Int& a, int32_t d) {
  using namespace math_detail;
  return {WrapMul(a.x, d), WrapMul(a.y, d), WrapMul(a.z, d)};
}
constexpr Vector3Int operator*(int32_t d, const Vector3Int& a) { return a * d; }
// Truncating division; dividing by zero throws std::domain_error.
inline Vector3Int operator/(const Vector3Int& a, int32_t d) {
  using namespace math_detail;
  // The remainder is dropped toward zero on each axis, so {5, -5, 4} / 2 gives {2, -2, 2}.
  return {CheckedDiv(a.x, d), CheckedDiv(a.y, d), CheckedDiv(a.z, d)};
}
// The sum is complete before the assignment, so a += a works, and the returned reference allows
// chaining.
constexpr Vector3Int& operator+=(Vector3Int& a, const Vector3Int& b) { return a = a + b; }
constexpr Vector3Int& operator-=(Vector3Int& a, const Vector3Int& b) { return a = a - b; }
constexpr Vector3Int& operator*=(Vector3Int& a, int32_t d) { return a = a * d; }

constexpr bool operator==(const Vector3Int& a, const Vector3Int& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z;
}
constexpr bool operator!=(const Vector3Int& a, const Vector3Int& b) { return !(a == b); }

inline std::ostream& operator<<(std::ostream& os, const Vector3Int& v) {
  return os << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

inline float Vector3Int::Distance(const Vector3Int& a, const Vector3Int& b) {
  // Squares the difference in int32_t through SqrMagnitude, while Vector2Int::Distance squares in
  // float. The squared distance must therefore fit in int32_t, which along a single axis allows up
  // to 46340 cells.
  return (a - b).Magnitude();
}

}  // namespace engine
