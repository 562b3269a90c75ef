/*
 * Names the phases the round's state machine switches between.
 */
#pragma once
#include <cstdint>

namespace Battle {

enum class RoundState : int32_t { Init = 0, Start = 1, Main = 2, End = 3, Quit = 4 };

}  // namespace Battle
