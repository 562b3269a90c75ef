#pragma once
// Options of a caller's regular expression, with .NET's values. IgnoreCase and Multiline
// change the match; the others are accepted and have no effect here.
#include <cstdint>

#include "engine/FlagOperators.h"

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

ENGINE_FLAG_OPERATORS(RegexOptions)

}  // namespace platform::text
