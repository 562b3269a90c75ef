/*
 * Lists the special states, which exclude one another; None is zero.
 */
#pragma once
#include <cstdint>

namespace Battle {

enum class SpecialState : int32_t { None = 0, LongDown = 1, Activation = 2 };

}  // namespace Battle
