#include "platform/text/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace platform::text {
namespace {

constexpr int kMaxPrecision = 99;

// A decimal number: 0.digits × 10^point, digits without leading zeros (empty for zero).
struct Decimal {
  bool negative = false;
  std::string digits;
  int point = 0;

  bool IsZero() const { return digits.empty(); }

  void Normalize() {
    std::size_t lead = 0;
    while (lead < digits.size() && digits[lead] == '0') ++lead;
    digits.erase(0, lead);
    point -= static_cast<int>(lead);
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    if (digits.empty()) point = 0;
  }

  // Keeps `keep` leading digits, rounding the rest half away from zero.
  void RoundToDigits(int keep) {
    if (keep < 0) {
      digits.clear();
      point = 0;
      return;
    }
    if (static_cast<std::size_t>(keep) >= digits.size()) return;
    const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
    digits.resize(static_cast<std::size_t>(keep));
    if (up) {
      int i = keep - 1;
      while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
        digits[static_cast<std::size_t>(i)] = '0';
        --i;
      }
      if (i >= 0) {
        ++digits[static_cast<std::size_t>(i)];
      } else {
        digits.insert(digits.begin(), '1');
        ++point;
      }
    }
    Normalize();
  }

  void RoundToDecimals(int decimals) { RoundToDigits(point + decimals); }

  // Digits of the integer part ("" for none) and of the first `count` fraction digits.
  std::string IntegerDigits() const {
    if (point <= 0) return {};
    std::string out = digits.substr(0, std::min<std::size_t>(digits.size(), static_cast<std::size_t>(point)));
    out.append(static_cast<std::size_t>(point) - out.size(), '0');
    return out;
  }
  std::string FractionDigits(int count) const {
    std::string out;
    for (int i = 0; i < count; ++i) {
      const int at = point + i;
      out += at >= 0 && static_cast<std::size_t>(at) < digits.size() ? digits[static_cast<std::size_t>(at)] : '0';
    }
    return out;
  }
};

Decimal FromMagnitude(std::uint64_t magnitude, bool negative) {
  Decimal d;
  d.negative = negative;
  d.digits = std::to_string(magnitude);
  d.point = static_cast<int>(d.digits.size());
  d.Normalize();
  return d;
}

// Parses the "d.ddde±x" form that to_chars writes in scientific notation.
Decimal FromScientific(std::string_view text, bool negative) {
  Decimal d;
  d.negative = negative;
  const std::size_t e = text.find('e');
  for (std::size_t i = 0; i < e; ++i)
    if (text[i] != '.') d.digits += text[i];
  int exponent = 0;
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
  d.point = exponent + 1;
  d.Normalize();
  return d;
}

// Enough digits of the exact binary value to round any precision we accept correctly.
template <class F>
Decimal FromFloating(F value, bool shortest) {
  char buffer[128];
  const F magnitude = std::fabs(value);
  const auto result = shortest
                          ? std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific)
                          : std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 60);
  return FromScientific(std::string_view(buffer, static_cast<std::size_t>(result.ptr - buffer)), std::signbit(value));
}

struct Standard {
  char letter;
  int precision;  // -1 when none is given
};

// A letter and up to two digits; longer digit runs make the format invalid.
std::optional<Standard> ParseStandard(std::string_view format, bool& invalid) {
  invalid = false;
  if (format.empty()) return Standard{'G', -1};
  const char letter = format[0];
  if (!((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'))) return std::nullopt;
  for (std::size_t i = 1; i < format.size(); ++i)
    if (format[i] < '0' || format[i] > '9') return std::nullopt;
  if (format.size() - 1 > 2) {
    invalid = true;
    return std::nullopt;
  }
  int precision = -1;
  if (format.size() > 1) {
    precision = 0;
    for (std::size_t i = 1; i < format.size(); ++i) precision = precision * 10 + (format[i] - '0');
  }
  return Standard{letter, precision};
}

std::string Group(const std::string& integerDigits) {
  if (integerDigits.empty()) return "0";
  std::string out;
  const std::size_t n = integerDigits.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i != 0 && (n - i) % 3 == 0) out += ',';
    out += integerDigits[i];
  }
  return out;
}

std::string Fixed(const Decimal& d, int decimals, bool grouped) {
  std::string integer = d.IntegerDigits();
  std::string out = grouped ? Group(integer) : (integer.empty() ? "0" : integer);
  if (decimals > 0) out += '.' + d.FractionDigits(decimals);
  return out;
}

std::string Exponent(int exponent, int minDigits, char letter) {
  std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
  if (digits.size() < static_cast<std::size_t>(minDigits)) digits.insert(0, minDigits - digits.size(), '0');
  return std::string(1, letter) + (exponent < 0 ? '-' : '+') + digits;
}

std::string Sign(const Decimal& d) { return d.negative && !d.IsZero() ? "-" : ""; }

// "d.ddd" with `decimals` fraction digits, or as many as there are when `decimals` is -1.
std::string Mantissa(const Decimal& d, int decimals) {
  if (d.IsZero()) return decimals > 0 ? "0." + std::string(static_cast<std::size_t>(decimals), '0') : "0";
  std::string out(1, d.digits[0]);
  std::string rest = d.digits.substr(1);
  if (decimals >= 0) rest.resize(static_cast<std::size_t>(decimals), '0');
  if (!rest.empty()) out += '.' + rest;
  return out;
}

// General form: fixed while -5 < exponent < `limit`, scientific otherwise.
std::string General(Decimal d, int significant, int limit, char expLetter) {
  if (significant > 0) d.RoundToDigits(significant);
  if (d.IsZero()) return "0";
  const int exponent = d.point - 1;
  if (exponent >= limit || exponent <= -5) return Sign(d) + Mantissa(d, -1) + Exponent(exponent, 2, expLetter);
  const int decimals = std::max(0, static_cast<int>(d.digits.size()) - d.point);
  return Sign(d) + Fixed(d, decimals, false);
}

std::optional<std::string> ApplyStandard(Decimal d, Standard s, int generalLimit) {
  const char upper = static_cast<char>(s.letter & ~0x20);
  switch (upper) {
    case 'F':
    case 'N': {
      const int decimals = s.precision < 0 ? 2 : s.precision;
      d.RoundToDecimals(decimals);
      return Sign(d) + Fixed(d, decimals, upper == 'N');
    }
    case 'P': {
      const int decimals = s.precision < 0 ? 2 : s.precision;
      d.point += 2;
      d.RoundToDecimals(decimals);
      return Sign(d) + Fixed(d, decimals, true) + "%";
    }
    case 'C': {
      const int decimals = s.precision < 0 ? 0 : s.precision;
      d.RoundToDecimals(decimals);
      return Sign(d) + "\xC2\xA5" + Fixed(d, decimals, true);
    }
    case 'E': {
      const int decimals = s.precision < 0 ? 6 : s.precision;
      d.RoundToDigits(decimals + 1);
      const int exponent = d.IsZero() ? 0 : d.point - 1;
      return Sign(d) + Mantissa(d, decimals) + Exponent(exponent, 3, s.letter == 'e' ? 'e' : 'E');
    }
    case 'G':
    case 'R': {
      const char expLetter = s.letter == 'g' || s.letter == 'r' ? 'e' : 'E';
      if (upper == 'R' || s.precision <= 0) return General(std::move(d), 0, generalLimit, expLetter);
      return General(std::move(d), s.precision, s.precision, expLetter);
    }
    default: return std::nullopt;
  }
}

// --- custom patterns ---------------------------------------------------------------------

std::vector<std::string_view> SplitSections(std::string_view format) {
  std::vector<std::string_view> sections;
  std::size_t start = 0;
  char quote = 0;
  for (std::size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\\') {
      ++i;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == ';') {
      sections.push_back(format.substr(start, i - start));
      start = i + 1;
      if (sections.size() == 2) break;
    }
  }
  sections.push_back(format.substr(start));
  return sections;
}

struct Token {
  enum Kind { Digit, Point, Literal } kind;
  char placeholder = 0;  // '0' or '#'
  std::string literal;
};

std::optional<std::string> ApplyCustom(Decimal d, std::string_view pattern, bool showSign) {
  std::vector<Token> tokens;
  bool seenPoint = false;
  bool grouping = false;
  int scaleCommas = 0;
  int percent = 0;
  int intPlaceholders = 0, firstIntZero = -1, fracPlaceholders = 0, lastFracZero = -1;
  int pendingCommas = 0;  // commas since the last integer placeholder
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '0' || c == '#') {
      if (!seenPoint) {
        if (pendingCommas > 0 && intPlaceholders > 0) grouping = true;
        pendingCommas = 0;
        if (c == '0' && firstIntZero < 0) firstIntZero = intPlaceholders;
        ++intPlaceholders;
      } else {
        if (c == '0') lastFracZero = fracPlaceholders;
        ++fracPlaceholders;
      }
      tokens.push_back({Token::Digit, c, {}});
    } else if (c == '.') {
      if (!seenPoint) {
        seenPoint = true;
        scaleCommas += pendingCommas;
        pendingCommas = 0;
        tokens.push_back({Token::Point, 0, {}});
      }
    } else if (c == ',') {
      if (!seenPoint && intPlaceholders > 0) ++pendingCommas;
    } else if (c == '%') {
      ++percent;
      tokens.push_back({Token::Literal, 0, "%"});
    } else if (c == '\\') {
      if (i + 1 >= pattern.size()) return std::nullopt;
      tokens.push_back({Token::Literal, 0, std::string(1, pattern[++i])});
    } else if (c == '\'' || c == '"') {
      const std::size_t close = pattern.find(c, i + 1);
      if (close == std::string_view::npos) return std::nullopt;
      tokens.push_back({Token::Literal, 0, std::string(pattern.substr(i + 1, close - i - 1))});
      i = close;
    } else {
      tokens.push_back({Token::Literal, 0, std::string(1, c)});
    }
  }
  if (!seenPoint) scaleCommas += pendingCommas;

  if (!d.IsZero()) d.point += 2 * percent - 3 * scaleCommas;
  d.RoundToDecimals(fracPlaceholders);

  std::string integer = d.IntegerDigits();
  const int minInt = firstIntZero < 0 ? 0 : intPlaceholders - firstIntZero;
  if (integer.size() < static_cast<std::size_t>(minInt)) integer.insert(0, minInt - integer.size(), '0');
  std::string fraction = d.FractionDigits(fracPlaceholders);
  const std::size_t minFrac = static_cast<std::size_t>(lastFracZero + 1);
  while (fraction.size() > minFrac && fraction.back() == '0') fraction.pop_back();

  std::string out;
  if (showSign && d.negative && !d.IsZero()) out += '-';
  int intIndex = 0, fracIndex = 0;
  bool inFraction = false;
  const int extra = static_cast<int>(integer.size()) - intPlaceholders;
  for (const Token& token : tokens) {
    if (token.kind == Token::Literal) {
      out += token.literal;
    } else if (token.kind == Token::Point) {
      inFraction = true;
      if (!fraction.empty()) out += '.';
    } else if (!inFraction) {
      if (grouping) {
        if (intIndex == 0) out += integer.empty() ? std::string() : Group(integer);
      } else if (intIndex == 0 && extra > 0) {
        out += integer.substr(0, static_cast<std::size_t>(extra) + 1);
      } else {
        const int at = intIndex + extra;
        if (at >= 0) out += integer[static_cast<std::size_t>(at)];
      }
      ++intIndex;
    } else {
      if (static_cast<std::size_t>(fracIndex) < fraction.size()) out += fraction[static_cast<std::size_t>(fracIndex)];
      ++fracIndex;
    }
  }
  return out;
}

std::optional<std::string> Custom(const Decimal& value, std::string_view format) {
  const std::vector<std::string_view> sections = SplitSections(format);
  // The section is picked by the value as given; the negative and zero sections carry their
  // own signs.
  if (value.negative && !value.IsZero() && sections.size() >= 2 && !sections[1].empty())
    return ApplyCustom(value, sections[1], false);
  if (value.IsZero() && sections.size() == 3 && !sections[2].empty()) return ApplyCustom(value, sections[2], false);
  return ApplyCustom(value, sections[0], true);
}

std::optional<std::string> FormatIntegral(bool negative, std::uint64_t magnitude, std::string_view format, int bits) {
  bool invalid = false;
  const std::optional<Standard> standard = ParseStandard(format, invalid);
  if (invalid) return std::nullopt;
  if (!standard) return Custom(FromMagnitude(magnitude, negative), format);
  const int precision = standard->precision;
  if (precision > kMaxPrecision) return std::nullopt;
  const char upper = static_cast<char>(standard->letter & ~0x20);
  if (upper == 'D') {
    std::string digits = std::to_string(magnitude);
    if (precision > 0 && digits.size() < static_cast<std::size_t>(precision))
      digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
    return (negative && magnitude != 0 ? "-" : "") + digits;
  }
  if (upper == 'X') {
    std::uint64_t raw = negative ? 0 - magnitude : magnitude;
    if (bits < 64) raw &= (std::uint64_t{1} << bits) - 1;
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, raw, 16);
    std::string digits(buffer, result.ptr);
    if (standard->letter == 'X')
      for (char& c : digits) c = static_cast<char>(c >= 'a' ? c - 32 : c);
    if (precision > 0 && digits.size() < static_cast<std::size_t>(precision))
      digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
    return digits;
  }
  return ApplyStandard(FromMagnitude(magnitude, negative), *standard, 1 << 30);
}

template <class F>
std::optional<std::string> FormatFloating(F value, std::string_view format, int generalLimit) {
  bool invalid = false;
  const std::optional<Standard> standard = ParseStandard(format, invalid);
  if (invalid) return std::nullopt;
  if (standard && standard->precision > kMaxPrecision) return std::nullopt;
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  if (!standard) return Custom(FromFloating(value, false), format);
  const char upper = static_cast<char>(standard->letter & ~0x20);
  if (upper == 'D' || upper == 'X') return std::nullopt;
  const bool shortest = (upper == 'G' && standard->precision <= 0) || upper == 'R';
  return ApplyStandard(FromFloating(value, shortest), *standard, generalLimit);
}

}  // namespace

std::optional<std::string> FormatInteger(std::int64_t value, std::string_view format, int bits) {
  const bool negative = value < 0;
  const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  return FormatIntegral(negative, magnitude, format, bits);
}

std::optional<std::string> FormatUnsigned(std::uint64_t value, std::string_view format, int bits) {
  return FormatIntegral(false, value, format, bits);
}

std::optional<std::string> FormatDouble(double value, std::string_view format) {
  return FormatFloating(value, format, 15);
}

std::optional<std::string> FormatFloat(float value, std::string_view format) {
  return FormatFloating(value, format, 7);
}

}  // namespace platform::text
