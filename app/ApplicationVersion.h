#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// Dotted version texts ("major.minor.patch") as comparable integers: each part takes three
// decimal digits, so "0.2.10" is 2010.
class ApplicationVersion {
 public:
  static constexpr int32_t EACH_VERSION_NUM = 3;
  static constexpr int32_t EACH_VERSION_LIMIT_DIGIT = 3;

  // The outcome of ToInt: the number, or the reason the text is not a version.
  struct IntResult {
    std::optional<int32_t> value;
    std::string error;  // empty on success

    explicit operator bool() const { return value.has_value(); }
  };

  // Fails with "invalid version string. each version num:3" unless there are three parts, with
  // "Each version limit 3-digit" when a part has four digits or more, and with the integer
  // parser's message when a part is not a decimal integer.
  [[nodiscard]] static IntResult ToInt(std::string_view version);

  // The inverse of ToInt: 2010 gives "0.2.10".
  static std::string ToString(int32_t number);

  // x to the power y for y >= 1; 1 for y == 0 (but 0 for 0^0); x itself for a negative y.
  // Overflow wraps around as 32-bit arithmetic does.
  static int32_t Pow(int32_t x, int32_t y);
};

}  // namespace app
