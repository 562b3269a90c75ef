/*
 * Implements the 32-bit Sum and Sub with unsigned arithmetic, so overflow wraps instead of being
 * undefined.
 */
#include "data/master/CharacterParameterData.h"

namespace Master {

int32_t CharacterParameterData::Sum(std::span<const int32_t> values) const {
  uint32_t total = 0;
  for (int32_t v : values) total += static_cast<uint32_t>(v);
  return static_cast<int32_t>(total);
}

int32_t CharacterParameterData::Sub(std::span<const int32_t> values) const {
  // front() needs an element, so an empty span gives 0; {10, 3, 2} gives 5.
  if (values.empty()) return 0;
  uint32_t result = static_cast<uint32_t>(values.front());
  for (int32_t v : values.subspan(1)) result -= static_cast<uint32_t>(v);
  return static_cast<int32_t>(result);
}

}  // namespace Master
