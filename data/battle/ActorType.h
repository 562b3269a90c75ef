#pragma once
#include <cstdint>

#include "engine/FlagOperators.h"

namespace Battle {

// Actor kind flags.
enum class ActorType : int32_t {
  None = 0,
  Player = 1,
  NonPlayer = 2,
  Character = 3,
  Zako = 1024,
  Boss = 2048,
  Enemy = 3072,
};

ENGINE_FLAG_OPERATORS(ActorType)
// Some bit of `flags` is set in `value`.
constexpr bool HasAnyFlag(ActorType value, ActorType flags) { return (value & flags) != ActorType::None; }

}  // namespace Battle
