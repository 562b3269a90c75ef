/*
 * Names the states of an actor, each with an explicit 32-bit value.
 */
#pragma once
#include <cstdint>

namespace Battle {

enum class ActorState : int32_t {
  Init = 0,
  Idle = 1,
  Action = 2,
  Damage = 3,
  Dead = 4,
  Escape = 5,
  StepWait = 6,
  Down = 7,
  DeadWait = 8,
  Appear = 9,
  Revive = 10,
};

}  // namespace Battle
