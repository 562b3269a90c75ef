#pragma once
// The good and bad conditions an actor can hold, as flags.
#include <cstdint>

#include "engine/FlagOperators.h"

namespace Battle {

enum class StatusAilments : int32_t {
  None = 0,
  Poison = 1,
  Stun = 2,
  Confusion = 4,
  Blindness = 8,
  Seal = 16,
  Interference = 32,
  Sleep = 64,
  Brake = 128,
  BurstSeal = 256,
  Shield = 512,
  Regenerate = 1024,
  Drain = 2048,
  DebuffDisable = 4096,
  BadStatusAilmentsDisable = 8192,
  DebuffAndBadStatusAilmentsDisable = 16384,
  HateUp = 32768,
  HateDown = 65536,
  DamageTaken = 131072,
  All = -1,
};

ENGINE_FLAG_OPERATORS(StatusAilments)
// Every flag of `subset` is held in `set`.
constexpr bool HasAll(StatusAilments set, StatusAilments subset) { return (set & subset) == subset; }

// The classification sets: good ailments (Shield through HateDown) and those that stack.
constexpr StatusAilments GoodStatusAilements = static_cast<StatusAilments>(0x1FE00);
constexpr StatusAilments DuplicatableStatusAilments = static_cast<StatusAilments>(0x18E00);

// None counts as good: every bit of it lies in the good set.
constexpr bool IsGoodStatusAilement(StatusAilments type) { return HasAll(GoodStatusAilements, type); }
constexpr bool IsDuplicationStatusAilment(StatusAilments type) { return HasAll(DuplicatableStatusAilments, type); }

}  // namespace Battle
