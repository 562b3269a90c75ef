#pragma once
#include <cstdint>

#include "engine/FlagOperators.h"

namespace Utility {

// Axes as flags (1 is not used).
enum class XYZFlags : int32_t { None = 0, X = 2, Y = 4, Z = 8, XYZ = 14 };

ENGINE_FLAG_OPERATORS(XYZFlags)

}  // namespace Utility
