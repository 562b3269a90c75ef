#pragma once
// Level arithmetic on values read from the master tables. The tables are bytes the client does
// not control, so sums and products are worked out in 64 bits, where 32-bit inputs cannot
// overflow, and held to the 32-bit range of the fields they fill.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace Master {

constexpr int32_t ClampToInt32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// A stat grown from its level-1 value: base + increment × (level − 1).
constexpr int32_t StatAtLevel(int32_t base, int32_t increment, int32_t level) {
  return ClampToInt32(int64_t{base} + int64_t{increment} * (int64_t{level} - 1));
}

// The level limit of a master-built record: 10 × grow level + 10 × rarity + 10 + bonus levels.
constexpr int32_t LevelLimit(int32_t rarity, int32_t growLevel = 0, int32_t bonus = 0) {
  return ClampToInt32(10 * int64_t{growLevel} + 10 * int64_t{rarity} + 10 + bonus);
}

}  // namespace Master
