#pragma once
// Numbers written as .NET's ToString(format) writes them, with the game's fixed conventions:
// "," groups thousands, "." starts the fraction, "%" follows a percentage, "¥" leads a currency
// amount, "NaN" and "Infinity" name the special values.
//
// Standard formats: a letter and at most two precision digits: C, D, E, F, G, N, P, R, X (upper
// or lower case; D and X for integers only). Anything else is a custom pattern of "0", "#",
// ".", ",", "%", quoted or escaped literals and up to three ";" sections.
// Midpoints round away from zero, on the value's exact decimal expansion.
// A format that cannot be applied gives nothing: it never throws.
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
