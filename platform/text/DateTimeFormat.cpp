/*
 * Turns dates and time spans into text by walking a pattern one run of equal letters at a time.
 * FormatDateTime swaps a one-character format for a full pattern from StandardDatePattern, and
 * both sorts of pattern then go through AppendCustomDateTime, which appends to a string owned by
 * CustomDateTime. Spans take a parallel path: FormatTimeSpan builds the standard forms itself and
 * leaves the rest to CustomTimeSpan. A pattern error travels back as false or nullopt, and the
 * partly written text is dropped on the way. Nothing is kept between calls.
 */
#include "platform/text/DateTimeFormat.h"

#include <cstdio>

namespace platform::text {
namespace {

// Indexed by Month() - 1, so the month must be 1 to 12. The three-letter form is cut from the
// first three bytes, which works because the names are ASCII.
constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
// Indexed by DayOfWeek(), so 0 must mean Sunday.
constexpr const char* kDayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// The width is a minimum: 7 at width 2 gives "07", but 123 at width 2 stays "123".
std::string Padded(long long value, int width) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%0*lld", width, value);
  return buffer;
}

// How many times `c` repeats from `at`.
std::size_t RunLength(std::string_view format, std::size_t at) {
  // Counts the character at `at` itself, so `at` must lie inside the format.
  std::size_t n = 1;
  while (at + n < format.size() && format[at + n] == format[at]) ++n;
  return n;
}

// A quoted literal starting at `at` (the quote); appends its text and returns the index of the
// closing quote, or nothing when it is never closed.
std::optional<std::size_t> QuotedLiteral(std::string_view format, std::size_t at, std::string& out) {
  // Only the same kind of quote closes the literal, so a ' between double quotes is plain text.
  const char quote = format[at];
  for (std::size_t i = at + 1; i < format.size(); ++i) {
    // A backslash takes the next character as it is, so an escaped quote does not close the
    // literal.
    if (format[i] == '\\' && i + 1 < format.size()) {
      out += format[++i];
    } else if (format[i] == quote) {
      return i;
    } else {
      out += format[i];
    }
  }
  // The text read so far stays in `out`; the callers abandon the whole result in this case.
  return std::nullopt;
}

// For -330 minutes, width 1 gives "-5", width 2 "-05" and any larger width "-05:30". The sign is
// taken before dividing, so -30 still shows its minus at width 1, as "-0".
std::string Offset(int minutes, std::size_t width) {
  const char sign = minutes < 0 ? '-' : '+';
  const int magnitude = minutes < 0 ? -minutes : minutes;
  if (width == 1) return sign + std::to_string(magnitude / 60);
  if (width == 2) return sign + Padded(magnitude / 60, 2);
  return sign + Padded(magnitude / 60, 2) + ":" + Padded(magnitude % 60, 2);
}

// Appends `value` written with `format` to `out`; false when the pattern cannot be applied.
bool AppendCustomDateTime(const DateTime& value, std::string_view format, std::string& out) {
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    // After the switch, n must be the number of pattern characters used up. It starts as the run
    // length; cases that use one character, or more than the run, set it again.
    std::size_t n = RunLength(format, i);
    switch (c) {
      case 'd':
        // On the 5th, "d" gives "5" and "dd" gives "05"; three letters give the short day name and
        // longer runs the full one.
        if (n <= 2)
          out += Padded(value.Day(), static_cast<int>(n));
        else if (n == 3)
          out += std::string(kDayNames[value.DayOfWeek()], 3);
        else
          out += kDayNames[value.DayOfWeek()];
        break;
      case 'f':
      case 'F': {
        if (n > 7) return false;
        // Padding to seven digits first keeps the leading zeros, and cutting truncates instead of
        // rounding: 456789 ticks become "0456789", so "ff" writes "04".
        std::string digits = Padded(value.FractionTicks(), 7).substr(0, n);
        if (c == 'F') {
          while (!digits.empty() && digits.back() == '0') digits.pop_back();
          // An empty fraction takes its decimal point with it.
          if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
        }
        out += digits;
        break;
      }
      case 'g': out += "A.D."; break;
      case 'h': {
        // Hours 0 and 12 both show as 12, and 13 shows as 1.
        const int hour = value.Hour() % 12 == 0 ? 12 : value.Hour() % 12;
        out += Padded(hour, n >= 2 ? 2 : 1);
        break;
      }
      case 'H': out += Padded(value.Hour(), n >= 2 ? 2 : 1); break;
      case 'K':
        if (value.Kind() == DateTimeKind::Utc)
          out += 'Z';
        else if (value.Kind() == DateTimeKind::Local)
          out += Offset(value.OffsetMinutes(), 3);
        // Each K stands alone, so "KK" writes the zone twice.
        n = 1;
        break;
      case 'm': out += Padded(value.Minute(), n >= 2 ? 2 : 1); break;
      case 'M':
        if (n <= 2)
          out += Padded(value.Month(), static_cast<int>(n));
        else if (n == 3)
          out += std::string(kMonthNames[value.Month() - 1], 3);
        else
          out += kMonthNames[value.Month() - 1];
        break;
      case 's': out += Padded(value.Second(), n >= 2 ? 2 : 1); break;
      case 't': {
        const char* designator = value.Hour() < 12 ? "AM" : "PM";
        // One letter writes only "A" or "P"; longer runs write both letters.
        out += n == 1 ? std::string(1, designator[0]) : std::string(designator);
        break;
      }
      case 'y':
        // For 2005, "y" gives "5", "yy" gives "05" and "yyyyy" gives "02005".
        if (n <= 2)
          out += Padded(value.Year() % 100, static_cast<int>(n));
        else
          out += Padded(value.Year(), static_cast<int>(n));
        break;
      case 'z': out += Offset(value.OffsetMinutes(), n); break;
      case ':':
      case '/':
        out += c;
        n = 1;
        break;
      case '\'':
      case '"': {
        const auto close = QuotedLiteral(format, i, out);
        if (!close) return false;
        // Counts both quotes: for 'at' starting at 0 the closing quote is at 3, so n is 4.
        n = *close - i + 1;
        break;
      }
      case '%': {
        // The one character after it read as a pattern of its own ("%d" is the day, not the
        // short date), written on the same text (so "%F" may drop a point before it); "%%" and a
        // trailing "%" are errors.
        if (i + 1 >= format.size() || format[i + 1] == '%') return false;
        // The nested pattern is a single character and never '%', so this goes one level deep. A
        // lone quote or backslash after the '%' fails there.
        if (!AppendCustomDateTime(value, format.substr(i + 1, 1), out)) return false;
        n = 2;
        break;
      }
      case '\\':
        if (i + 1 >= format.size()) return false;
        out += format[i + 1];
        n = 2;
        break;
      default:
        out += c;
        n = 1;
        break;
    }
    // The loop's own ++i supplies the last step.
    i += n - 1;
  }
  return true;
}

std::optional<std::string> CustomDateTime(const DateTime& value, std::string_view format) {
  std::string out;
  if (!AppendCustomDateTime(value, format, out)) return std::nullopt;
  return out;
}

// Punctuation in quotes is copied as it stands. The result points to string literals, so the view
// stays valid after the return.
std::optional<std::string_view> StandardDatePattern(char letter) {
  switch (letter) {
    case 'd': return "yyyy/MM/dd";
    case 'D': return "yyyy'年'M'月'd'日'";
    case 'f': return "yyyy'年'M'月'd'日' H:mm";
    case 'F':
    case 'U': return "yyyy'年'M'月'd'日' H:mm:ss";
    case 'g': return "yyyy/MM/dd H:mm";
    case 'G': return "yyyy/MM/dd H:mm:ss";
    case 'm':
    case 'M': return "M'月'd'日'";
    case 'o':
    // Lower-case f keeps all seven digits, trailing zeros included, and K ends the text with "Z",
    // an offset or nothing.
    case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
    case 'r':
    case 'R': return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't': return "H:mm";
    case 'T': return "H:mm:ss";
    // The final Z is a quoted literal here; the value is not converted for it.
    case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'y':
    case 'Y': return "yyyy'年'M'月'";
    default: return std::nullopt;
  }
}

std::string TwoDigits(long long value) { return Padded(value, 2); }

std::optional<std::string> CustomTimeSpan(TimeSpan value, std::string_view format) {
  const std::int64_t ticks = value.Ticks();
  // Negating as unsigned also works for the smallest 64-bit value, whose positive counterpart does
  // not fit in int64_t. The pattern code below works on the magnitude alone and writes no sign.
  const std::uint64_t magnitude = ticks < 0 ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
  const long long days = static_cast<long long>(magnitude / TimeSpan::kTicksPerDay);
  // Division drops the smaller units and the remainder drops the larger: 26 hours give 1 day and 2
  // hours.
  const long long hours = static_cast<long long>(magnitude / TimeSpan::kTicksPerHour % 24);
  const long long minutes = static_cast<long long>(magnitude / TimeSpan::kTicksPerMinute % 60);
  const long long seconds = static_cast<long long>(magnitude / TimeSpan::kTicksPerSecond % 60);
  const long long fraction = static_cast<long long>(magnitude % TimeSpan::kTicksPerSecond);
  std::string out;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    std::size_t n = RunLength(format, i);
    switch (c) {
      case 'd':
        // The run length sets only the minimum width, so "ddd" writes 5 days as "005" and 1234
        // days in full.
        if (n > 8) return std::nullopt;
        out += Padded(days, static_cast<int>(n));
        break;
      case 'h':
      case 'm':
      case 's':
        if (n > 2) return std::nullopt;
        out += Padded(c == 'h' ? hours : c == 'm' ? minutes : seconds, static_cast<int>(n));
        break;
      case 'f':
      case 'F': {
        if (n > 7) return std::nullopt;
        std::string digits = Padded(fraction, 7).substr(0, n);
        // Unlike in the date patterns, a point written before an empty fraction stays.
        if (c == 'F')
          while (!digits.empty() && digits.back() == '0') digits.pop_back();
        out += digits;
        break;
      }
      case '\'':
      case '"': {
        const auto close = QuotedLiteral(format, i, out);
        if (!close) return std::nullopt;
        n = *close - i + 1;
        break;
      }
      case '%': {
        if (i + 1 >= format.size() || format[i + 1] == '%') return std::nullopt;
        // The nested call returns its own string, so text is joined only after it has succeeded.
        const auto part = CustomTimeSpan(value, format.substr(i + 1, 1));
        if (!part) return std::nullopt;
        out += *part;
        n = 2;
        break;
      }
      case '\\':
        if (i + 1 >= format.size()) return std::nullopt;
        out += format[i + 1];
        n = 2;
        break;
      // Separators count as well: "hh:mm" fails, while "hh':'mm" works.
      default: return std::nullopt;
    }
    i += n - 1;
  }
  return out;
}

}  // namespace

std::optional<std::string> FormatDateTime(const DateTime& value, std::string_view format) {
  if (format.empty()) format = "G";
  // One character is always looked up as a standard form, so the bare day number needs "%d".
  if (format.size() == 1) {
    const auto pattern = StandardDatePattern(format[0]);
    if (!pattern) return std::nullopt;
    // "U" converts to UTC; "r" writes "GMT" after the wall clock of any kind, unconverted.
    return CustomDateTime(format[0] == 'U' ? value.ToUniversal() : value, *pattern);
  }
  return CustomDateTime(value, format);
}

std::optional<std::string> FormatTimeSpan(TimeSpan value, std::string_view format) {
  if (format.empty() || format == "c" || format == "t" || format == "T") return value.ToString();
  if (format == "g" || format == "G") {
    const std::int64_t ticks = value.Ticks();
    const std::uint64_t magnitude =
        ticks < 0 ? 0 - static_cast<std::uint64_t>(ticks) : static_cast<std::uint64_t>(ticks);
    const long long days = static_cast<long long>(magnitude / TimeSpan::kTicksPerDay);
    const long long fraction = static_cast<long long>(magnitude % TimeSpan::kTicksPerSecond);
    std::string out = ticks < 0 ? "-" : "";
    // For 1 hour, 2 minutes and 3.5 seconds, "g" writes "1:02:03.5" and "G" writes
    // "0:01:02:03.5000000".
    if (format == "G" || days != 0) out += std::to_string(days) + ":";
    const long long hours = static_cast<long long>(magnitude / TimeSpan::kTicksPerHour % 24);
    out += format == "G" ? TwoDigits(hours) : std::to_string(hours);
    out += ":" + TwoDigits(static_cast<long long>(magnitude / TimeSpan::kTicksPerMinute % 60));
    out += ":" + TwoDigits(static_cast<long long>(magnitude / TimeSpan::kTicksPerSecond % 60));
    if (format == "G") {
      out += "." + Padded(fraction, 7);
    } else if (fraction != 0) {
      std::string digits = Padded(fraction, 7);
      while (digits.back() == '0') digits.pop_back();
      out += "." + digits;
    }
    return out;
  }
  // A lone letter such as "d" is refused here and must be written "%d". A lone '%' or backslash
  // goes on and fails in CustomTimeSpan.
  if (format.size() == 1 && format[0] != '%' && format[0] != '\\') return std::nullopt;
  return CustomTimeSpan(value, format);
}

std::optional<DateTime> ParseIsoDateTime(std::string_view text) {
  // The parser is handed the 'T' form, so the space is replaced in a copy; the view itself cannot
  // be written to.
  if (text.size() > 10 && text[10] == ' ') {
    std::string copy(text);
    copy[10] = 'T';
    return DateTime::ParseIso8601(copy);
  }
  return DateTime::ParseIso8601(text);
}

}  // namespace platform::text
