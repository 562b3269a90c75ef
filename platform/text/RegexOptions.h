#pragma once
// Options of a caller's regular expression, with .NET's values. IgnoreCase and Multiline
// change the match; the others are accepted and have no effect here.
#include <cstdint>

namespace platform::text {

enum class RegexOptions : std::int32_t {
  None = 0,
  IgnoreCase = 1,
  Multiline = 2,
  ExplicitCapture = 4,
  Compiled = 8,
  Singleline = 16,
  IgnorePatternWhitespace = 32,
  RightToLeft = 64,
  ECMAScript = 256,
  CultureInvariant = 512,
};

constexpr RegexOptions operator|(RegexOptions a, RegexOptions b) {
  return static_cast<RegexOptions>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr RegexOptions operator&(RegexOptions a, RegexOptions b) {
  return static_cast<RegexOptions>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr RegexOptions operator~(RegexOptions a) { return static_cast<RegexOptions>(~static_cast<std::int32_t>(a)); }
constexpr RegexOptions& operator|=(RegexOptions& a, RegexOptions b) { return a = a | b; }
constexpr RegexOptions& operator&=(RegexOptions& a, RegexOptions b) { return a = a & b; }
// Every flag of `part` is set in `flags`.
constexpr bool HasFlags(RegexOptions flags, RegexOptions part) { return (flags & part) == part; }

}  // namespace platform::text
