/*
 * Fixes the integers that recipe data uses for its kinds. The recipe reader casts a stored integer
 * straight to these types without looking for a matching enumerator, so an unlisted number reaches
 * the builder as it is. The values are therefore a data format: renumbering one changes what
 * existing recipes mean, and a new kind needs an unused number.
 */
#pragma once
// The kind enumerations of skill recipes, stored by their 32-bit values.
#include <cstdint>

namespace Battle::Skill {

// The numbers have gaps (1 is followed by 10), so they cannot serve as array indexes or as a
// count.
enum class SkillEffectType : int32_t {
  Damage = 0,
  PoisonDamage = 1,
  Heal = 10,
  HealForward = 11,
  HealBackward = 12,
  Revive = 13,
  Drain = 14,
  LinkAid = 15,
  Regenerate = 16,
  BurstCharge = 20,
  BurstLevel = 21,
  BurstKeepTurnCharge = 22,
  Buff = 30,
  Debuff = 31,
  StatusAilment = 32,
  BaseUp = 33,
  BaseDown = 34,
  Shield = 35,
  DamageTaken = 36,
  RemoveBuff = 40,
  RemoveAllBuffs = 41,
  RemoveDebuff = 42,
  RemoveAllDebuffs = 43,
  RemoveParameterEffect = 44,
  RemoveAllParameterEffects = 45,
  RemoveBadStatusAilment = 46,
  RemoveBadAllStatusAilments = 47,
  RemoveAllDebuffsAndBadStatusAilments = 48,
  Scapegoat = 100,
  AbilityCharge = 101,
  LinkSupportCharge = 102,
  ChargeGaugeCharge = 103,
  HateCharge = 104,
  ChargeGaugeReset = 105,
  ChargeGaugeMaxChange = 106,
  ActionDisable = 110,
  ActiveSkillDisable = 111,
  BuddySkillDisable = 112,
  BurstSkillDisable = 113,
  AttackRandom = 120,
  DebuffDisable = 121,
  BadStatusAilmentsDisable = 122,
  DebuffAndBadStatusAilmentsDisable = 123,
  AbilityFailOddsVariation = 130,
  Passive = 140,
  HpCost = 150,
  InvokeEnemy = 200,
  MakeAllActive = 210,
  RecoverEnemyFromDown = 220,
  ForceChangeSpecialState = 230,
};

// SkillRecipe::Build passes a target to the builder only when its type is not None.
enum class SkillEffectTargetType : int32_t { None = 0, Self = 1, Target = 2, Allies = 3, Opponents = 4, All = 5, SkillTarget = 6 };

enum class SkillEffectTargetSelectionMode : int32_t {
  All = 0,
  Random = 1,
  Parameter = 2,
  StatusAilment = 3,
  First = 4,
  Second = 5,
  Cycle = 6,
  UI = 10,
};

enum class SkillEffectTargetSelectionOrder : int32_t { Higher = 0, Lower = 1 };

// No condition has the value 0, so a zeroed field names none of them.
enum class SkillEffectConditionType : int32_t {
  Random = 1,
  Parameter = 2,
  HpRate = 3,
  Buff = 101,
  BuffCount = 102,
  Debuff = 103,
  DebuffCount = 104,
  StatusAilment = 105,
  StatusAilmentCount = 106,
  BadStatusAilmentCount = 107,
  GoodStatusAilmentCount = 108,
  BurstLevel = 200,
  WeaponCategory = 201,
  WeaponType = 202,
  WeaponElementType = 203,
  Gender = 204,
  Burst = 205,
  EnemyId = 301,
  EnemyActivation = 303,
};

// Invoke is the default in SkillEffectTriggerArgs, so a trigger record without a type becomes
// Invoke, not Never.
enum class SkillEffectTriggerType : int32_t {
  Never = -1,
  Invoke = 0,
  Time = 1,
  OneTime = 2,
  TurnCount = 11,
  TurnSequence = 12,
  RoundCount = 16,
  AttackStart = 30,
  AttackEnd = 31,
  BurstStart = 32,
  BurstEnd = 33,
  LinkAidStart = 34,
  LinkAidEnd = 35,
  OnStartSpecialState = 36,
  OnEndSpecialState = 37,
  ChargeAttackEnd = 38,
};

enum class SkillInvokeTriggerType : int32_t { None = 0, OnBurstChargeEnd = 1 };

// How an effect reads its `value`.
enum class ValueType : int32_t { Power = 0, Fixed = 1, Rate = 2, MaxRate = 3 };

}  // namespace Battle::Skill
