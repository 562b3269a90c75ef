#pragma once
#include <cstdint>

namespace Utility {

// Axes as flags (1 is not used).
enum class XYZFlags : int32_t { None = 0, X = 2, Y = 4, Z = 8, XYZ = 14 };

constexpr XYZFlags operator|(XYZFlags a, XYZFlags b) {
  return static_cast<XYZFlags>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr XYZFlags operator&(XYZFlags a, XYZFlags b) {
  return static_cast<XYZFlags>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr XYZFlags operator~(XYZFlags a) { return static_cast<XYZFlags>(~static_cast<int32_t>(a)); }
constexpr XYZFlags& operator|=(XYZFlags& a, XYZFlags b) { return a = a | b; }
constexpr XYZFlags& operator&=(XYZFlags& a, XYZFlags b) { return a = a & b; }
// Every flag of `part` is set in `flags`.
constexpr bool HasFlags(XYZFlags flags, XYZFlags part) { return (flags & part) == part; }

}  // namespace Utility
