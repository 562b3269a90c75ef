/*
 * Writes integers and floating-point numbers as text, mostly by way of one shared form, Decimal.
 * The integer entry points reduce a value to sign and magnitude for FormatIntegral; the
 * floating-point ones go through FormatFloating, which reads the binary value to a limited number
 * of digits. ParseStandard chooses the route: ApplyStandard for a letter with an optional
 * precision, Custom for a picture of placeholders. Both take their own copy of the Decimal, scale
 * and round it, and only then write the sign, since rounding can turn a small negative number into
 * zero. Plain and hexadecimal integers and the "R" form have paths of their own.
 */
#include "platform/text/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace platform::text {
namespace {

constexpr int kMaxPrecision = 99;
constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;
// Three bytes in UTF-8, so it has to be matched as a string and not as a single char.
constexpr std::string_view kPerMille = "\xE2\x80\xB0";

// A decimal number: 0.digits × 10^scale, without leading or trailing zeros; zero has no digits,
// scale 0 and no sign.
struct Decimal {
  // For example, 123.45 is digits "12345" with scale 3, and 0.05 is digits "5" with scale -1.
  bool negative = false;
  std::string digits;
  std::int64_t scale = 0;

  bool IsZero() const { return digits.empty(); }

  // Keeps the first `keep` digits, rounding the rest half away from zero.
  void Round(std::int64_t keep) {
    // `keep` may be negative or larger than the digit count; i is the number of digits that can
    // really be kept.
    std::size_t i =
        keep <= 0 ? 0
                  : static_cast<std::size_t>(std::min<std::int64_t>(keep, static_cast<std::int64_t>(digits.size())));
    // Only the first dropped digit decides. A negative `keep` means the number starts at least one
    // place below the rounding position, so it falls to zero: 0.06 without decimals has scale -1
    // and keeps -1 digits.
    if (keep >= 0 && static_cast<std::int64_t>(i) == keep && i < digits.size() && digits[i] >= '5') {
      while (i > 0 && digits[i - 1] == '9') --i;
      if (i > 0) {
        ++digits[i - 1];
      } else {
        // Every kept digit was a 9, or none was kept, so the carry makes a new leading 1. 99.96
        // kept to three digits becomes "1" with scale 3, which is 100; 0.6 kept to none becomes 1.
        ++scale;
        digits[0] = '1';
        i = 1;
      }
    } else {
      while (i > 0 && digits[i - 1] == '0') --i;
    }
    digits.resize(i);
    // Restores the form of zero, which also removes the minus from a value rounded away.
    if (digits.empty()) {
      scale = 0;
      negative = false;
    }
  }

  // Positions before the first digit or after the last read as '0', so callers can walk past
  // either end to pad.
  char DigitAt(std::int64_t at) const {
    return at >= 0 && at < static_cast<std::int64_t>(digits.size()) ? digits[static_cast<std::size_t>(at)] : '0';
  }
};

Decimal FromMagnitude(std::uint64_t magnitude, bool negative) {
  Decimal d;
  if (magnitude == 0) return d;
  d.negative = negative;
  d.digits = std::to_string(magnitude);
  // The scale is taken before the trailing zeros go: 1200 becomes "12" with scale 4.
  d.scale = static_cast<std::int64_t>(d.digits.size());
  while (d.digits.back() == '0') d.digits.pop_back();
  return d;
}

// The binary value rounded half away from zero to `keep` (at most 17) significant digits: the
// platform reads a floating-point number no closer than that.
Decimal FromFloating(double value, int keep) {
  // Needs a finite value, because the text must contain an exponent to split at.
  Decimal d;
  if (value == 0) return d;
  // Forty digits settle the rounding unless what follows the kept digits reads as an exact half;
  // then the whole expansion (no double has more digits than this) decides.
  char buffer[800];
  std::string_view exponent;
  for (const int precision : {39, 780}) {
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, precision).ptr;
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t e = text.find('e');
    d.digits.clear();
    for (std::size_t i = 0; i < e; ++i)
      if (text[i] != '.') d.digits += text[i];
    exponent = text.substr(e + 1);
    // The digits after the kept ones. A 5 followed only by zeros may itself come from rounding at
    // 40 digits, and Round would then go the wrong way on a value just under the half.
    const std::string_view rest = std::string_view(d.digits).substr(static_cast<std::size_t>(keep));
    if (rest[0] != '5' || rest.find_first_not_of('0', 1) != std::string_view::npos) break;
  }
  // std::from_chars does not accept a leading plus sign.
  if (exponent[0] == '+') exponent.remove_prefix(1);
  int power = 0;
  std::from_chars(exponent.data(), exponent.data() + exponent.size(), power);
  // Scientific text has one digit before the point and Decimal has none, hence the extra one:
  // 1.5e+02 has scale 3.
  d.scale = power + 1;
  d.negative = value < 0;
  d.Round(keep);
  return d;
}

struct Standard {
  char letter;
  int precision;  // -1 when none is given
};

enum class Kind { Standard, Custom, Refused };

// A letter and a precision of at most 99 (leading zeros allowed) is a standard format; a larger
// precision is refused; anything else is a custom pattern.
Kind ParseStandard(std::string_view format, Standard& out) {
  // An empty format means "G" without a precision.
  if (format.empty()) {
    out = {'G', -1};
    return Kind::Standard;
  }
  const char letter = format[0];
  if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) return Kind::Custom;
  int precision = format.size() > 1 ? 0 : -1;
  for (std::size_t i = 1; i < format.size(); ++i) {
    if (format[i] < '0' || format[i] > '9') return Kind::Custom;
    // Capping at 100 keeps a long run of digits from overflowing, while the loop still reads on:
    // "F1000" is refused, but "F1000x" is a custom pattern.
    precision = std::min(precision * 10 + (format[i] - '0'), kMaxPrecision + 1);
  }
  if (precision > kMaxPrecision) return Kind::Refused;
  out = {letter, precision};
  return Kind::Standard;
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

void AppendExponent(std::string& out, std::int64_t exponent, char letter, int minDigits, bool positiveSign) {
  out += letter;
  if (exponent < 0)
    out += '-';
  else if (positiveSign)
    out += '+';
  // The digits are padded to a minimum width: exponent 5 with three digits and a plus gives
  // "E+005".
  std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
  if (digits.size() < static_cast<std::size_t>(minDigits)) out.append(minDigits - digits.size(), '0');
  out += digits;
}

// Expects a number already rounded to `decimals` places and leaves the sign to the caller.
void AppendFixed(std::string& out, const Decimal& d, int decimals, bool grouped) {
  if (d.scale > 0) {
    for (std::int64_t i = 0; i < d.scale; ++i) {
      // The separator goes where a multiple of three digits remains: with scale 7, before digits 1
      // and 4, as in "1,234,567".
      if (grouped && i != 0 && (d.scale - i) % 3 == 0) out += ',';
      out += d.DigitAt(i);
    }
  } else {
    out += '0';
  }
  if (decimals > 0) {
    out += '.';
    // With a negative scale the first positions lie before the digits and read as zeros: 0.05 has
    // scale -1 and gives "0.05".
    for (int i = 0; i < decimals; ++i) out += d.DigitAt(d.scale + i);
  }
}

void AppendGeneral(std::string& out, const Decimal& d, int maxDigits, char expLetter) {
  std::int64_t digPos = d.scale;
  // Small numbers stay in plain form down to scale -3: 0.0001 is written out, while 0.00001
  // becomes "1E-05".
  const bool scientific = digPos > maxDigits || digPos < -3;
  if (scientific) digPos = 1;
  std::size_t next = 0;
  if (digPos > 0) {
    for (; digPos > 0; --digPos) out += next < d.digits.size() ? d.digits[next++] : '0';
  } else {
    out += '0';
  }
  if (next < d.digits.size() || digPos < 0) {
    out += '.';
    // A negative digPos counts the zeros between the point and the first digit.
    for (; digPos < 0; ++digPos) out += '0';
    out.append(d.digits, next);
  }
  if (scientific) AppendExponent(out, d.scale - 1, expLetter, 2, true);
}

// `generalDigits` is the precision "G" writes when none is given.
std::optional<std::string> ApplyStandard(Decimal d, Standard s, int generalDigits) {
  std::string out;
  switch (Upper(s.letter)) {
    case 'C': {
      const int decimals = s.precision < 0 ? 0 : s.precision;
      // Digits before the point plus decimals is the number to keep, so 12.345 with two decimals
      // keeps four. Rounding comes before the sign test so that -0.001 with "F2" gives "0.00" and
      // not "-0.00".
      d.Round(d.scale + decimals);
      if (d.negative) out += '-';
      out += "\xC2\xA5";
      AppendFixed(out, d, decimals, true);
      return out;
    }
    case 'F':
    case 'N': {
      const int decimals = s.precision < 0 ? 2 : s.precision;
      d.Round(d.scale + decimals);
      if (d.negative) out += '-';
      AppendFixed(out, d, decimals, Upper(s.letter) == 'N');
      return out;
    }
    case 'P': {
      const int decimals = s.precision < 0 ? 2 : s.precision;
      // Moves the point two places to multiply by 100. For zero this briefly breaks the rule that
      // its scale is 0; the Round that follows restores it.
      d.scale += 2;
      d.Round(d.scale + decimals);
      if (d.negative) out += '-';
      AppendFixed(out, d, decimals, true);
      return out + "%";
    }
    case 'E': {
      // The precision counts digits after the point, so one more is kept for the digit before it:
      // 1234.5 with "E2" keeps "123" and gives "1.23E+003".
      const int digits = (s.precision < 0 ? 6 : s.precision) + 1;
      d.Round(digits);
      if (d.negative) out += '-';
      out += d.IsZero() ? '0' : d.digits[0];
      if (digits != 1) out += '.';
      for (int i = 1; i < digits; ++i) out += d.DigitAt(i);
      AppendExponent(out, d.IsZero() ? 0 : d.scale - 1, s.letter == 'e' ? 'e' : 'E', 3, true);
      return out;
    }
    case 'G': {
      // "G0" is treated like "G". The same count limits the digits and sets where exponent form
      // starts.
      const int digits = s.precision < 1 ? generalDigits : s.precision;
      d.Round(digits);
      if (d.negative) out += '-';
      AppendGeneral(out, d, digits, s.letter == 'g' ? 'e' : 'E');
      return out;
    }
    default: return std::nullopt;
  }
}

// --- custom patterns ---------------------------------------------------------------------

bool IsPerMille(std::string_view format, std::size_t at) { return format.substr(at, kPerMille.size()) == kPerMille; }

// Where section `section` (0 positive, 1 negative, 2 zero) starts; an absent or empty one is
// the first.
std::size_t FindSection(std::string_view format, int section) {
  if (section == 0) return 0;
  const std::size_t n = format.size();
  std::size_t i = 0;
  while (i < n) {
    const char ch = format[i++];
    // Semicolons in quotes or after a backslash do not separate sections.
    if (ch == '\'' || ch == '"') {
      while (i < n && format[i++] != ch) {
      }
    } else if (ch == '\\') {
      if (i < n) ++i;
    } else if (ch == ';') {
      if (--section != 0) continue;
      // In "0;(0)" the negative section starts at 2, and asking for the zero section gives 0.
      return i < n && format[i] != ';' ? i : 0;
    }
  }
  return 0;
}

std::string Custom(Decimal d, std::string_view format) {
  // The platform reads a pattern only up to a NUL.
  format = format.substr(0, format.find('\0'));
  const std::size_t n = format.size();
  // The choice is made before rounding and may be corrected once in the loop below.
  std::size_t section = FindSection(format, d.IsZero() ? 2 : d.negative ? 1 : 0);
  std::int64_t digitCount, decimalPos, firstDigit, lastDigit;
  bool scientific, thousandSeps;
  // Measures the chosen section before anything is written. It runs again only if rounding leaves
  // zero and the zero section starts elsewhere; the number is zero by then, so it is not scaled
  // twice.
  for (;;) {
    digitCount = 0;
    decimalPos = -1;
    firstDigit = std::numeric_limits<std::int64_t>::max();
    lastDigit = 0;
    scientific = false;
    thousandSeps = false;
    std::int64_t thousandPos = -1, thousandCount = 0, scaleAdjust = 0;
    for (std::size_t i = section; i < n && format[i] != ';';) {
      const char ch = format[i++];
      switch (ch) {
        case '#': ++digitCount; break;
        case '0':
          // firstDigit is the number of placeholders before the first '0', and lastDigit the
          // number up to and including the last one.
          if (firstDigit == std::numeric_limits<std::int64_t>::max()) firstDigit = digitCount;
          lastDigit = ++digitCount;
          break;
        case '.':
          if (decimalPos < 0) decimalPos = digitCount;
          break;
        case ',':
          // A comma counts only after a placeholder and before the point. Adjacent commas are
          // counted together; one with placeholders on both sides asks for grouping.
          if (digitCount > 0 && decimalPos < 0) {
            if (thousandPos >= 0) {
              if (thousandPos == digitCount) {
                ++thousandCount;
                break;
              }
              thousandSeps = true;
            }
            thousandPos = digitCount;
            thousandCount = 1;
          }
          break;
        case '%': scaleAdjust += 2; break;
        case '\'':
        case '"':
          while (i < n && format[i++] != ch) {
          }
          break;
        case '\\':
          if (i < n) ++i;
          break;
        case 'E':
        case 'e':
          if (i < n &&
              (format[i] == '0' || ((format[i] == '+' || format[i] == '-') && i + 1 < n && format[i + 1] == '0'))) {
            // The exponent's zeros are consumed here so that they are not counted as digit
            // placeholders.
            ++i;
            while (i < n && format[i] == '0') ++i;
            scientific = true;
          }
          break;
        default:
          if (IsPerMille(format, i - 1)) {
            scaleAdjust += 3;
            // i is already past the first byte of the sign; this skips the rest.
            i += kPerMille.size() - 1;
          }
          break;
      }
    }
    if (decimalPos < 0) decimalPos = digitCount;
    if (thousandPos >= 0) {
      // Commas directly before the point, or after the last placeholder when there is no point,
      // each divide by 1000: "0,," writes 12345678 as "12".
      if (thousandPos == decimalPos)
        scaleAdjust -= thousandCount * 3;
      else
        thousandSeps = true;
    }
    if (!d.IsZero()) {
      d.scale += scaleAdjust;
      // Scientific patterns keep one digit per placeholder. Others keep the integer digits plus
      // one for each placeholder after the point.
      d.Round(scientific ? digitCount : d.scale + digitCount - decimalPos);
      // Rounded away to nothing: the zero section takes over.
      if (d.IsZero()) {
        // With "0.0;(0.0);nil", -0.001 starts in the second section, rounds to zero and ends up as
        // "nil".
        const std::size_t zero = FindSection(format, 2);
        if (zero != section) {
          section = zero;
          continue;
        }
      }
    }
    break;
  }

  // From here both limits are positions relative to the point: 1 is the units digit, 0 the first
  // decimal and -1 the second. Zeros fill in from firstDigit downwards and stop before lastDigit;
  // "#,##0.00" gives 1 and -2.
  firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
  lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
  std::int64_t digPos, adjust;
  if (scientific) {
    digPos = decimalPos;
    adjust = 0;
  } else {
    digPos = std::max(d.scale, decimalPos);
    // Positive when the number has more integer digits than the pattern has placeholders, negative
    // when it has fewer: 1234 under "0" gives 3, and 7 under "000" gives -2.
    adjust = d.scale - decimalPos;
  }
  // Integer positions (counted from the point) after which a group separator goes, highest last.
  std::vector<std::int64_t> separators;
  if (thousandSeps) {
    // Counts the integer digits that will be written, forced zeros included. The comparison is
    // strict, so 1234 gets a separator after position 3 and 123 gets none.
    const std::int64_t digits = std::max(firstDigit, digPos + std::min<std::int64_t>(adjust, 0));
    for (std::int64_t at = 3; digits > at; at += 3) separators.push_back(at);
  }
  // Call it after writing a digit and before lowering digPos. Positions fall while writing, so the
  // next separator is the last in the list.
  const auto separate = [&](std::string& out) {
    if (!separators.empty() && digPos > 1 && digPos == separators.back() + 1) {
      out += ',';
      separators.pop_back();
    }
  };

  std::string out;
  std::size_t next = 0;  // the next digit to write
  // A section of its own for negative numbers supplies its own marks, so the minus is added only
  // when the first section is used.
  if (d.negative && section == 0) out += '-';
  bool decimalWritten = false;
  for (std::size_t i = section; i < n && format[i] != ';';) {
    const char ch = format[i++];
    // The point counts too, so that ".00" writes 12.5 as "12.50".
    if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
      // The integer digits no placeholder has room for go before the first one.
      for (; adjust > 0; --adjust, --digPos) {
        out += next < d.digits.size() ? d.digits[next++] : '0';
        separate(out);
      }
    }
    switch (ch) {
      case '#':
      case '0': {
        // Zero here means that this placeholder writes nothing.
        char digit = 0;
        // The number has no digit this high yet. From the first '0' on, a '#' also writes a zero,
        // so "0#" gives "05" for 5.
        if (adjust < 0) {
          ++adjust;
          if (digPos <= firstDigit) digit = '0';
        } else if (next < d.digits.size()) {
          digit = d.digits[next++];
        } else if (digPos > lastDigit) {
          digit = '0';
        }
        if (digit != 0) {
          out += digit;
          separate(out);
        }
        --digPos;
        break;
      }
      case '.':
        if (digPos != 0 || decimalWritten) break;
        // The point appears only if a decimal will follow or a '0' demands one: 5 gives "5" under
        // "0.##" and "5.0" under "0.0".
        if (lastDigit < 0 || (decimalPos < digitCount && next < d.digits.size())) {
          out += '.';
          decimalWritten = true;
        }
        break;
      // Grouping and scaling were settled in the measuring pass.
      case ',': break;
      case '\'':
      case '"':
        while (i < n && format[i] != ch) out += format[i++];
        if (i < n) ++i;
        break;
      case '\\':
        if (i < n) out += format[i++];
        break;
      case 'E':
      case 'e': {
        // Without an exponent to write, the letter, its sign and its zeros are copied as plain
        // text.
        if (!scientific) {
          out += ch;
          if (i < n && (format[i] == '+' || format[i] == '-')) out += format[i++];
          while (i < n && format[i] == '0') out += format[i++];
          break;
        }
        bool positiveSign = false;
        int zeros = 0;
        if (i < n && format[i] == '0') {
          ++zeros;
        } else if (i + 1 < n && format[i] == '+' && format[i + 1] == '0') {
          positiveSign = true;
        } else if (!(i + 1 < n && format[i] == '-' && format[i + 1] == '0')) {
          out += ch;
          break;
        }
        // The first ++i steps over the sign, or over the zero already counted.
        for (++i; i < n && format[i] == '0'; ++i) ++zeros;
        // The integer placeholders take decimalPos digits, so the exponent shrinks by as much:
        // 12345 under "0.00E+00" has scale 5 and gives "1.23E+04".
        AppendExponent(out, d.IsZero() ? 0 : d.scale - decimalPos, ch, std::min(zeros, 10), positiveSign);
        // Only one exponent is written; a later one is copied as text.
        scientific = false;
        break;
      }
      // Percent and per-mille signs are copied here like other text, as their scaling is already
      // done.
      default: out += ch; break;
    }
  }
  return out;
}

std::optional<std::string> FormatIntegral(bool negative, std::uint64_t magnitude, std::string_view format, int bits) {
  Standard standard{};
  const Kind kind = ParseStandard(format, standard);
  if (kind == Kind::Refused) return std::nullopt;
  if (kind == Kind::Custom) return Custom(FromMagnitude(magnitude, negative), format);
  const int precision = standard.precision;
  const char upper = Upper(standard.letter);
  // These forms write the integer's digits in full and never switch to an exponent.
  if (upper == 'D' || (upper == 'G' && precision <= 0)) {
    std::string digits = std::to_string(magnitude);
    if (precision > 0 && digits.size() < static_cast<std::size_t>(precision))
      digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
    // The sign goes on after padding and is not counted in the width: -5 with "D3" gives "-005".
    return (negative ? "-" : "") + digits;
  }
  if (upper == 'X') {
    // Rebuilds the two's complement and cuts it to the type's width, so -1 with 32 bits gives
    // "FFFFFFFF". The test on `bits` avoids a shift by 64, which is undefined.
    std::uint64_t raw = negative ? 0 - magnitude : magnitude;
    if (bits < 64) raw &= (std::uint64_t{1} << bits) - 1;
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, raw, 16);
    std::string digits(buffer, result.ptr);
    if (standard.letter == 'X')
      for (char& c : digits) c = Upper(c);
    if (precision > 0 && digits.size() < static_cast<std::size_t>(precision))
      digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
    return digits;
  }
  // "G" without a precision has already returned, so the last argument is not used as a default
  // here.
  return ApplyStandard(FromMagnitude(magnitude, negative), standard, precision);
}

// How many significant digits the value is read to before a standard format rounds it:
// `digits` (15 for double, 7 for float), two more where "G" or "E" asks for more than that.
int ReadingDigits(Standard s, int digits) {
  const char upper = Upper(s.letter);
  // For a double, "G17" reads 17 digits and writes 0.1 as 0.10000000000000001, while "F20" reads
  // 15 and fills up with zeros. "E" counts one more digit for the one before the point.
  if ((upper == 'G' && s.precision > digits) || (upper == 'E' && s.precision + 1 > digits)) return digits + 2;
  return digits;
}

// "R": the value's digits when they read back as the same value, two more digits otherwise.
template <class F>
std::string RoundTrip(F value, int digits) {
  const Decimal shortest = FromFloating(value, digits);
  std::string text;
  // This text carries no sign, so it is compared with the absolute value below. 0.1 reads back
  // exactly and stays "0.1"; a third does not and becomes "0.33333333333333331".
  AppendGeneral(text, shortest, digits, 'E');
  F back{};
  const auto parsed = std::from_chars(text.data(), text.data() + text.size(), back);
  // A double beyond this bound, close to the largest finite one, takes the longer form without
  // regard to the comparison.
  const bool inRange = std::is_same_v<F, float> || std::fabs(value) <= 1.79769313486231e308;
  if (inRange && parsed.ec == std::errc() && back == std::fabs(value)) return (value < 0 ? "-" : "") + text;
  const Decimal d = FromFloating(value, digits + 2);
  text.clear();
  if (d.negative) text += '-';
  AppendGeneral(text, d, digits + 2, 'E');
  return text;
}

template <class F>
std::optional<std::string> FormatFloating(F value, std::string_view format, int digits) {
  Standard standard{'\0', -1};
  const Kind kind = ParseStandard(format, standard);
  if (kind == Kind::Refused) return std::nullopt;
  // NaN and the infinities must leave before FromFloating. They ignore the format, except that a
  // refused precision has already failed.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (kind == Kind::Custom) return Custom(FromFloating(value, digits), format);
  const char upper = Upper(standard.letter);
  if (upper == 'R') return RoundTrip(value, digits);
  // "D" and "X" apply to integers only.
  if (upper == 'D' || upper == 'X') return std::nullopt;
  return ApplyStandard(FromFloating(value, ReadingDigits(standard, digits)), standard, digits);
}

}  // namespace

std::optional<std::string> FormatInteger(std::int64_t value, std::string_view format, int bits) {
  // A negative 8- or 16-bit value under any format that starts with "x" is written as its two's
  // complement, custom patterns included.
  if (value < 0 && bits < 32 && !format.empty() && Upper(format[0]) == 'X')
    return FormatUnsigned(static_cast<std::uint64_t>(value) & ((std::uint64_t{1} << bits) - 1), format, bits);
  const bool negative = value < 0;
  // Negating as unsigned covers the smallest 64-bit value too, which has no positive int64_t
  // counterpart.
  const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  return FormatIntegral(negative, magnitude, format, bits);
}

std::optional<std::string> FormatUnsigned(std::uint64_t value, std::string_view format, int bits) {
  return FormatIntegral(false, value, format, bits);
}

std::optional<std::string> FormatDouble(double value, std::string_view format) {
  return FormatFloating(value, format, kDoubleDigits);
}

std::optional<std::string> FormatFloat(float value, std::string_view format) {
  return FormatFloating(value, format, kFloatDigits);
}

}  // namespace platform::text
