#pragma once
// Dates, times and time spans written with .NET's date and time patterns, in the game's fixed
// conventions: Japanese date order for the standard forms ("d" is "yyyy/MM/dd", "G" is
// "yyyy/MM/dd H:mm:ss"), English month and day names ("MMM" is "Jan", "dddd" is "Sunday"),
// "AM"/"PM", "/" and ":" as separators.
//
// Custom date patterns: d dd ddd dddd, f… F… (up to seven), g, h hh H HH, K, m mm, M MM MMM
// MMMM, s ss, t tt, y yy yyy yyyy yyyyy, z zz zzz, ':' '/', quoted 'text' "text", \c and %c
// (the one character c as a pattern of its own: "%dd" is the day twice).
// "r" writes the wall clock of any kind followed by "GMT"; "U" converts to UTC first.
// Time-span patterns: the standard "c", "t", "T", "g", "G" and the custom d… h hh m mm s ss
// f… F… with quoted or escaped literals (any other character is an error, as on .NET).
// A pattern that cannot be applied gives nothing: it never throws.
#include <optional>
#include <string>
#include <string_view>

#include "platform/DateTime.h"
#include "platform/TimeSpan.h"

namespace platform::text {

std::optional<std::string> FormatDateTime(const DateTime& value, std::string_view format);
std::optional<std::string> FormatTimeSpan(TimeSpan value, std::string_view format);

// The one date text the client reads from outside: ISO 8601, "yyyy-MM-dd", then "T" or a space,
// "HH:mm:ss", an optional fraction of up to seven digits, then "Z", an offset "+hh:mm" or
// "+hhmm", or nothing (a wall-clock value of unspecified kind). Nothing for any other text.
std::optional<DateTime> ParseIsoDateTime(std::string_view text);

}  // namespace platform::text
