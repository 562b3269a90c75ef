#pragma once
// The attack and defence powers the damage formula divides: a base parameter times a chain of
// rate factors, each factor of about 0 counting as 1.
#include <cstdint>

#include "app/GameDefine.h"

namespace Battle {

class Actor;

class ParameterCalclator {
 public:
  ParameterCalclator() = delete;

  static int32_t AttackPower(Actor& attacker, Actor& target, GameDefine::ElementType element, float skillAttackRate,
                             float attackTypeFactor);
  static int32_t DefensePower(Actor& attacker, Actor& target, GameDefine::ElementType element);

  // 2 - resistance / 100: 100 is neutral.
  static float ResistElementRate(Actor& target, GameDefine::ElementType element);
  static float BurstAttackRate(Actor& actor);
  static float BurstDefenceRate(Actor& actor);
  static float DownDefenceRate(Actor& actor);
  static float ResonanceAttackPowerUpRate(Actor& attacker, Actor& target, GameDefine::ElementType element);
  static float ResonanceDefencePowerUpRate(Actor& attacker, Actor& target, GameDefine::ElementType element);
  static float PassiveAttackUpRate(Actor& attacker);
  static float PassiveDefenceUpRate(Actor& target);

  // A factor of about 0 counts as 1, so no factor ever zeroes a power.
  static float Neutral(float factor);
};

}  // namespace Battle
