#pragma once
#include <cstdint>

namespace Battle {

// How long a landed hit freezes the battle; the lengths are configured per mode.
enum class HitStopMode : int32_t { None = 0, Light = 1, Normal = 2, Heavy = 3 };

}  // namespace Battle
