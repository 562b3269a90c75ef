/*
 * Gives exact whole-number positions and offsets on a 2D grid and the bridge between them and
 * float Vector2. Sums, differences and products run through the math_detail helpers, while lengths
 * and distances come back as float. Float positions enter through FloorToInt, CeilToInt or
 * RoundToInt and leave through the Vector2 constructor completed here. The conversion from
 * Vector3Int has its body in Vector3Int.h, so code that uses it must include that header.
 */
#pragma once
#include <cstdint>
#include <ostream>
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

// A forward declaration is enough for a reference parameter, and it avoids a cycle, since
// Vector3Int.h includes this header.
struct Vector3Int;

// 2D integer vector (grid cells). Arithmetic wraps on overflow; equality is exact.
struct Vector2Int {
  int32_t x = 0;
  int32_t y = 0;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int32_t x, int32_t y) : x(x), y(y) {}
  // Drops z. Defined in Vector3Int.h.
  explicit constexpr Vector2Int(const Vector3Int& v);

  // Only declared here because the struct is still incomplete inside its own body; the values
  // follow after it.
  static const Vector2Int zero;
  static const Vector2Int one;
  static const Vector2Int up;
  static const Vector2Int down;
  static const Vector2Int left;
  static const Vector2Int right;

  // Returns a reference, so v[1] = 5 writes y. An index other than 0 or 1 throws, or fails to
  // compile in a constant expression.
  constexpr int32_t& operator[](int index) {
    switch (index) {
      case 0: return x;
      case 1: return y;
      default: throw std::out_of_range("Invalid Vector2Int index addressed!");
    }
  }
  constexpr int32_t operator[](int index) const {
    switch (index) {
      case 0: return x;
      case 1: return y;
      default: throw std::out_of_range("Invalid Vector2Int index addressed!");
    }
  }

  constexpr void Set(int32_t newX, int32_t newY) {
    x = newX;
    y = newY;
  }

  // The squares are summed as int32_t, so the true sum must not exceed 2147483647 to come out
  // exact: {3, 4} gives 25, and 46340 is the largest single component that fits.
  constexpr int32_t SqrMagnitude() const {
    return math_detail::WrapAdd(math_detail::WrapMul(x, x), math_detail::WrapMul(y, y));
  }
  float Magnitude() const { return Mathf::Sqrt(static_cast<float>(SqrMagnitude())); }
  constexpr void Scale(const Vector2Int& scale) {
    x = math_detail::WrapMul(x, scale.x);
    y = math_detail::WrapMul(y, scale.y);
  }
  // Clamps each component into [min, max].
  constexpr void Clamp(const Vector2Int& min, const Vector2Int& max) {
    // The lower bound is applied first, so max wins if the bounds are crossed: x = 3 with min 5
    // and max 2 goes to 5, then to 2.
    x = Mathf::Min(max.x, Mathf::Max(min.x, x));
    y = Mathf::Min(max.y, Mathf::Max(min.y, y));
  }

  static float Distance(const Vector2Int& a, const Vector2Int& b);
  static constexpr Vector2Int Min(const Vector2Int& a, const Vector2Int& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
  }
  static constexpr Vector2Int Max(const Vector2Int& a, const Vector2Int& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
  }
  static constexpr Vector2Int Scale(const Vector2Int& a, const Vector2Int& b) {
    return {math_detail::WrapMul(a.x, b.x), math_detail::WrapMul(a.y, b.y)};
  }
  // Floor keeps cells even across zero: -0.5 belongs to cell -1, where a plain cast would give 0.
  static Vector2Int FloorToInt(const Vector2& v) {
    return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)};
  }
  static Vector2Int CeilToInt(const Vector2& v) {
    return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)};
  }
  static Vector2Int RoundToInt(const Vector2& v) {
    return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)};
  }
};

inline constexpr Vector2Int Vector2Int::zero{0, 0};
inline constexpr Vector2Int Vector2Int::one{1, 1};
inline constexpr Vector2Int Vector2Int::up{0, 1};
inline constexpr Vector2Int Vector2Int::down{0, -1};
inline constexpr Vector2Int Vector2Int::left{-1, 0};
inline constexpr Vector2Int Vector2Int::right{1, 0};

// Declared in Vector2.h and defined here, where Vector2Int is complete. Components beyond 2^24 in
// size may round, as float can't hold each integer there: 16777217 becomes 16777216.
constexpr Vector2::Vector2(const Vector2Int& v)
    : x(static_cast<float>(v.x)), y(static_cast<float>(v.y)) {}

constexpr Vector2Int operator+(const Vector2Int& a, const Vector2Int& b) {
  return {math_detail::WrapAdd(a.x, b.x), math_detail::WrapAdd(a.y, b.y)};
}
constexpr Vector2Int operator-(const Vector2Int& a, const Vector2Int& b) {
  return {math_detail::WrapSub(a.x, b.x), math_detail::WrapSub(a.y, b.y)};
}
// The lowest int32_t has no positive counterpart, so it wraps back to itself.
constexpr Vector2Int operator-(const Vector2Int& a) {
  return {math_detail::WrapNeg(a.x), math_detail::WrapNeg(a.y)};
}
// Multiplies component by component and is not a dot product: {2, 3} * {4, 5} is {8, 15}.
constexpr Vector2Int operator*(const Vector2Int& a, const Vector2Int& b) {
  return Vector2Int::Scale(a, b);
}
constexpr Vector2Int operator*(const Vector2Int& a, int32_t d) {
  return {math_detail::WrapMul(a.x, d), math_detail::WrapMul(a.y, d)};
}
constexpr Vector2Int operator*(int32_t d, const Vector2Int& a) { return a * d; }
// Truncating division; dividing by zero throws std::domain_error.
inline Vector2Int operator/(const Vector2Int& a, int32_t d) {
  // {7, -7} / 2 gives {3, -3}, so negative cells move toward zero, unlike FloorToInt.
  return {math_detail::CheckedDiv(a.x, d), math_detail::CheckedDiv(a.y, d)};
}
constexpr Vector2Int& operator+=(Vector2Int& a, const Vector2Int& b) { return a = a + b; }
constexpr Vector2Int& operator-=(Vector2Int& a, const Vector2Int& b) { return a = a - b; }
constexpr Vector2Int& operator*=(Vector2Int& a, int32_t d) { return a = a * d; }

constexpr bool operator==(const Vector2Int& a, const Vector2Int& b) {
  return a.x == b.x && a.y == b.y;
}
constexpr bool operator!=(const Vector2Int& a, const Vector2Int& b) { return !(a == b); }

inline std::ostream& operator<<(std::ostream& os, const Vector2Int& v) {
  return os << '(' << v.x << ", " << v.y << ')';
}

inline float Vector2Int::Distance(const Vector2Int& a, const Vector2Int& b) {
  // The difference is taken in integers, but the squares are formed in float, so they don't wrap
  // as those in SqrMagnitude do. Points 50000 apart on x still give 50000.
  float dx = static_cast<float>(math_detail::WrapSub(a.x, b.x));
  float dy = static_cast<float>(math_detail::WrapSub(a.y, b.y));
  return static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
}

}  // namespace engine
