/*
 * Groups an integer's digits with commas, falling back to plain digits when formatting yields
 * nothing.
 */
#include "ui/library/IntExtensions.h"

#include "platform/text/NumberFormat.h"

namespace Kp::Extensions::Int {

std::string NumberFormat(int32_t iValue) {
  return platform::text::FormatInteger(iValue, "#,0", 32).value_or(std::to_string(iValue));
}

}  // namespace Kp::Extensions::Int
