/*
 * Gives fixed 32-bit numbers to actor parameters, to the ways of operating on them and to the buff
 * and debuff sides of an effect; it holds no logic.
 */
#pragma once
// The kinds of actor parameters and how their operators combine.
#include <cstdint>

namespace Battle {

// Not the same numbering as ResonanceEffectTargetParameter: Attack is 1 here and 4 there,
// ResistFire is 6 here and 8 there, so converting needs a mapping, not a cast.
enum class ActorParameterType : int32_t {
  Hp = 0,
  Attack = 1,
  Defense = 2,
  CriticalPower = 3,
  CriticalProbability = 4,
  ResistNone = 5,
  ResistFire = 6,
  ResistIce = 7,
  ResistThunder = 8,
  ResistGod = 9,
  ResistBadStatusAilments = 10,
  ResistPoison = 11,
  ResistStun = 12,
  ResistConfusion = 13,
  ResistBlindness = 14,
  ResistSeal = 15,
  ResistInterference = 16,
  ResistSleep = 17,
  ResistBrake = 18,
  ResistBurstSeal = 19,
  ResistSpecialChargeBalk = 20,
  ResistDebuff = 21,
  ResistDebuffAndBadStatusAilments = 22,
  HitRate = 23,
  Hate = 24,
  SkillCharge = 25,
  BurstGauge = 26,
  DebuffSuccessOdds = 27,
  BadStatusAilmentsSuccessOdds = 28,
  DebuffsAndBadStatusAilmentsSuccessOdds = 29,
  ActivationGaugeUpRate = 30,
  AbilityFailOdds = 31,
  HealRate = 32,
  HealUpperLimitRate = 33,
  DamageTaken = 34,
  SkillPower = 35,
  ShortSkillPower = 36,
  LongSkillPower = 37,
  Down = 38,
  BurstTime = 39,
  BurstGaugeUpRate = 40,
  StatusAilmentsRate = 41,
  StatusAilmentsDuration = 42,
  Damage = 43,
  AttackDamage = 44,
  ShortAttackDamage = 45,
  LongAttackDamage = 46,
  SkillDamage = 47,
  ShortSkillDamage = 48,
  LongSkillDamage = 49,
  CriticalPowerTaken = 50,
  CriticalRateTaken = 51,
  ReflectDamage = 52,
  SpreadDamge = 53,
  ResistDownAttack = 54,
  ResistDownDefence = 55,
  ResistDownCriticalPower = 56,
  ResistDownCriticalRate = 57,
  ResistDownResistFire = 58,
  ResistDownResistIce = 59,
  ResistDownResistThunder = 60,
  ResistDownResistGod = 61,
  ResistDownResistNone = 62,
  // A number of its own after the last parameter, not a bit mask of the others.
  Any = 63,
};

// Which operators a parameter accepts and how its resonance factor applies.
enum class ParameterOperateMode : int32_t { Add = 0, Correct = 1 };

// The numbers work as bits: All (3) is Buff (1) plus Debuff (2). A scoped enum needs a cast before
// & can be applied.
enum class ParameterEffectType : int32_t { Buff = 1, Debuff = 2, All = 3 };

}  // namespace Battle
