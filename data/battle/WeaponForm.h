#pragma once
#include <cstdint>

namespace Battle {

// The form a weapon is in; stored in one byte.
enum class WeaponForm : uint8_t { Long = 0, Short = 1, Guard = 2, Eat = 3, Free = 4, Divider = 5, _Length = 6, _Unknown = 6 };

}  // namespace Battle
