/*
 * Names the states a battle passes through and its auto modes.
 */
#pragma once
#include <cstdint>

namespace Battle {

enum class BattleState : int32_t { Init = 0, Start = 1, Main = 2, End = 3, Result = 4, Quit = 5 };
enum class AutoMode : int32_t { None = 0, Full = 1 };

}  // namespace Battle
