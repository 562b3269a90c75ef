/*
 * Converts between dotted version texts and single integers. ToInt splits the text, parses each
 * part, pads the parts to equal width and parses the joined digits once more. ToString takes the
 * number apart again, dividing by powers of ten from Pow. Both use the two constants of the class,
 * so changing either one changes the meaning of numbers already stored.
 */
#include "app/ApplicationVersion.h"

#include <cstdlib>
#include <vector>

namespace app {
namespace {

constexpr std::string_view kFormatError = "Input string was not in a correct format.";
constexpr std::string_view kOverflowError = "Value was either too large or too small for an Int32.";

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A decimal integer with optional surrounding white space and one leading sign, as the
// platform's integer parse accepts it.
std::optional<int32_t> ParseInt32(std::string_view text, std::string& error) {
  size_t begin = 0;
  size_t end = text.size();
  while (begin < end && IsWhite(text[begin])) ++begin;
  while (end > begin && IsWhite(text[end - 1])) --end;
  bool negative = false;
  if (begin < end && (text[begin] == '+' || text[begin] == '-')) {
    negative = text[begin] == '-';
    ++begin;
  }
  if (begin == end) {
    error = kFormatError;
    return std::nullopt;
  }
  // 64 bits leave room for 2147483648, which is too large for an Int32 although its negative is
  // valid.
  int64_t magnitude = 0;
  bool overflow = false;
  for (size_t i = begin; i < end; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') {
      error = kFormatError;
      return std::nullopt;
    }
    // After an overflow the sum stops growing, but the scan goes on, so a later bad character
    // still wins: "99999999999x" reports the format error.
    if (!overflow) {
      magnitude = magnitude * 10 + (c - '0');
      if (magnitude > int64_t{INT32_MAX} + 1) overflow = true;
    }
  }
  const int64_t value = negative ? -magnitude : magnitude;
  if (overflow || value > INT32_MAX || value < INT32_MIN) {
    error = kOverflowError;
    return std::nullopt;
  }
  return static_cast<int32_t>(value);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  // A separator at the end yields an empty last part. "1.2." therefore passes the count of three
  // in ToInt and fails in ParseInt32 instead.
  while (true) {
    const size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

// At least `digits` digits, zero-padded after the sign.
std::string PadDigits(int32_t value, size_t digits) {
  // Widened first, because the negative of the smallest Int32 does not fit in 32 bits.
  const int64_t wide = value;
  std::string body = std::to_string(wide < 0 ? -wide : wide);
  if (body.size() < digits) body.insert(0, digits - body.size(), '0');
  return wide < 0 ? "-" + body : body;
}

}  // namespace

ApplicationVersion::IntResult ApplicationVersion::ToInt(std::string_view version) {
  IntResult result;
  const std::vector<std::string_view> parts = Split(version, '.');
  if (parts.size() != static_cast<size_t>(EACH_VERSION_NUM)) {
    result.error = "invalid version string. each version num:" + std::to_string(EACH_VERSION_NUM);
    return result;
  }
  std::vector<int32_t> numbers;
  for (std::string_view part : parts) {
    std::optional<int32_t> number = ParseInt32(part, result.error);
    if (!number) return result;
    numbers.push_back(*number);
  }
  // The limit is 1000, so 999 / 1000 is 0 and passes, while 1000 gives 1 and fails. Every part is
  // parsed before this check, so "1000.x.0" reports the format error.
  const int32_t limit = Pow(10, EACH_VERSION_LIMIT_DIGIT);
  std::string joined;
  for (int32_t number : numbers) {
    if (number / limit > 0) {
      result.error = "Each version limit " + std::to_string(EACH_VERSION_LIMIT_DIGIT) + "-digit";
      return result;
    }
    // Padding gives each part a fixed place: "1.2.10" joins to "001002010", which parses to
    // 1002010.
    joined += PadDigits(number, static_cast<size_t>(EACH_VERSION_LIMIT_DIGIT));
  }
  result.value = ParseInt32(joined, result.error);
  return result;
}

std::string ApplicationVersion::ToString(int32_t number) {
  std::string text;
  for (int32_t i = 0; i < EACH_VERSION_NUM; ++i) {
    // The divisors are 1000000, 1000 and 1, so 1002010 yields 1, 2 and 10. The last one relies on
    // Pow returning 1 for exponent 0.
    const int32_t divisor = Pow(10, (EACH_VERSION_NUM - (i + 1)) * EACH_VERSION_LIMIT_DIGIT);
    if (i > 0) text += '.';
    text += std::to_string(number / divisor);
    number %= divisor;
  }
  return text;
}

int32_t ApplicationVersion::Pow(int32_t x, int32_t y) {
  if (x == 0 && y == 0) return 0;
  if (y == 0) return 1;
  // Unsigned multiplication wraps by definition, where signed overflow would be undefined. The
  // result already holds one factor, so the loop starts at 1.
  uint32_t result = static_cast<uint32_t>(x);
  for (int32_t i = 1; i < y; ++i) result *= static_cast<uint32_t>(x);
  return static_cast<int32_t>(result);
}

}  // namespace app
