#pragma once
// Stored status values are hundredths of the battle's values.
#include <cmath>
#include <cstdint>

#include "app/GameDefine.h"

namespace Battle {

// Single precision and rounding down, as the battle computes it.
inline int32_t ToGameValue(int32_t x) {
  return static_cast<int32_t>(std::floor(static_cast<float>(x) / GameDefine::SYSTEM::ParameterCoefficient));
}
inline float ToGameValuef(int32_t x) { return static_cast<float>(x) / GameDefine::SYSTEM::ParameterCoefficient; }

}  // namespace Battle
