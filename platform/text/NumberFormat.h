#pragma once
// Numbers written as .NET's ToString(format) writes them, with the game's fixed conventions:
// "," groups thousands, "." starts the fraction, "%" follows a percentage, "¥" leads a currency
// amount, "NaN" and "Infinity" name the special values.
//
// The rules are those of the .NET Framework 4 generation throughout.
//
// Standard formats: a letter and a precision up to 99: C, D, E, F, G, N, P, X for every number,
// R for floating point only, D and X for integers only. Anything else is a custom pattern of
// "0", "#", ".", ",", "%", "‰", "E+0" "E-0" "E0" (or "e"), quoted (closed or not) or escaped
// literals and up to three ";" sections; the zero section also takes a value that rounds to zero.
//
// A double is first read to 15 significant digits, a float to 7 (17 and 9 for "R" and for "G"
// or "E" asking for more); every rounding takes midpoints away from zero, and no zero is
// negative. "" and "G" write those 15 or 7 digits; "R" writes them when they read back as the
// same value, two more otherwise.
//
// A format that cannot be applied gives nothing: it never throws. Unlike .NET, a letter with a
// precision above 99 is refused rather than read as a custom pattern.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::text {

// `bits` is the width of the original integer type, for the two's complement of "X".
std::optional<std::string> FormatInteger(std::int64_t value, std::string_view format, int bits = 64);
std::optional<std::string> FormatUnsigned(std::uint64_t value, std::string_view format, int bits = 64);
std::optional<std::string> FormatDouble(double value, std::string_view format);
std::optional<std::string> FormatFloat(float value, std::string_view format);

}  // namespace platform::text
