/*
 * Holds one signed number per status parameter, zero until it is filled in, so a sheet with 120 hp
 * less one with 150 is kept as -30.
 */
#pragma once
// The difference of two status sheets, parameter by parameter (totals less totals).
#include <cstdint>

namespace Master {

struct CharacterStatusDelta {
  int32_t hp = 0;
  int32_t attack = 0;
  int32_t defense = 0;
  int32_t criticalRate = 0;
  int32_t criticalPower = 0;
  int32_t resistFire = 0;
  int32_t resistIce = 0;
  int32_t resistThunder = 0;
  int32_t resistGod = 0;
  int32_t resistNone = 0;
  int32_t resistPoison = 0;
  int32_t resistStun = 0;
  int32_t resistConfusion = 0;
  int32_t resistBlindness = 0;
  int32_t resistSeal = 0;
  int32_t resistInterference = 0;
  int32_t resistSleep = 0;
  int32_t resistBrake = 0;
  int32_t resistBurstSeal = 0;
  int32_t burstAttackRate = 0;
  int32_t burstDefenceRate = 0;
  int32_t resistDownAttack = 0;
  int32_t resistDownDefense = 0;
  int32_t resistDownCriticalPower = 0;
  int32_t resistDownCriticalRate = 0;
  int32_t resistDownResistFire = 0;
  int32_t resistDownResistIce = 0;
  int32_t resistDownResistThunder = 0;
  int32_t resistDownResistGod = 0;
  int32_t resistDownResistNone = 0;

  // The defaulted comparison covers every member in declaration order, so a newly added parameter
  // takes part without an edit here. C++20 also derives != from it, and comparing with
  // CharacterStatusDelta{} tests for no difference.
  friend bool operator==(const CharacterStatusDelta&, const CharacterStatusDelta&) = default;
};

}  // namespace Master
