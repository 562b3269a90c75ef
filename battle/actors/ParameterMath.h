#pragma once
// Number conversions the parameters rely on: truncation toward zero and rounding with halves
// to the even neighbour, both saturating at the 32-bit range (NaN gives 0) instead of overflowing.
#include <cmath>
#include <cstdint>
#include <limits>

namespace Battle::ParameterMath {

inline int32_t Trunc(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

// Rounds the single-precision value itself, so 2.5f gives 2 and 3.5f gives 4.
inline int32_t Nearest(float value) { return Trunc(static_cast<double>(std::nearbyint(value))); }

// 32-bit sums wrap like the platform's unchecked integer arithmetic.
inline int32_t WrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int32_t WrapSub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

}  // namespace Battle::ParameterMath
