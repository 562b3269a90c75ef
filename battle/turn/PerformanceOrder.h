#pragma once
// The kind rank of a queued presentation; lower values play first.
#include <cstdint>

namespace Battle {

enum class PerformanceOrder : int32_t {
  DeadEnemy = 0,
  DeadCharacter = 1,
  Passive = 2,
  Down = 3,
  AllBurstCharge = 4,
  Activation = 5,
  ActionImpossivility = 6,
  ActivationEnd = 7,
  Poison = 8,
  Stun = 9,
  Sleep = 10,
  LongDownRecovery = 11,
  Regenerate = 12,
  Confusion = 13,
  Blindness = 14,
  BurstSeal = 15,
  Seal = 16,
  Interference = 17,
  Brake = 18,
  Shield = 19,
  DebuffDisable = 20,
  WaitAndSee = 21,
};

}  // namespace Battle
