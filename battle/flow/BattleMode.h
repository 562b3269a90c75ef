/*
 * Gives the battle modes fixed int32_t values from 0 to 3.
 */
#pragma once
#include <cstdint>

namespace Battle {

enum class BattleMode : int32_t { Basic = 0, Tutorial = 1, DebugLocal = 2, DebugMaster = 3 };

}  // namespace Battle
