#include "platform/devices/StoreProduct.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace platform::devices {

double StoreDecimal::ToDouble() const {
  // Through the decimal text, so 1.1 reads as the nearest double to 1.1 rather than 11 / 10.0.
  std::string text = std::to_string(units);
  if (scale > 0) {
    const bool negative = units < 0;
    std::string digits = negative ? text.substr(1) : text;
    if (digits.size() <= static_cast<size_t>(scale)) digits.insert(0, static_cast<size_t>(scale) - digits.size() + 1, '0');
    digits.insert(digits.size() - static_cast<size_t>(scale), ".");
    text = (negative ? "-" : "") + digits;
  } else if (scale < 0) {
    // A store decimal carries at most 28 places either way.
    text.append(static_cast<size_t>(std::min<std::int64_t>(-static_cast<std::int64_t>(scale), 28)), '0');
  }
  return std::strtod(text.c_str(), nullptr);
}

}  // namespace platform::devices
