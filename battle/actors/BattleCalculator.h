/*
 * Groups the battle arithmetic as static functions that take the acting and the receiving actor by
 * reference. The signatures separate odds from outcomes: functions returning float give a rate or
 * odds, those returning bool give a verdict, and Attack, Damage and Heal return a whole record.
 * Since nothing is stored between calls, intermediate results such as the critical and random
 * rates travel as arguments.
 */
#pragma once
// Turns an attack or a heal into its record and rolls the odds of debuffs, ailments, charge
// delays, failed actions and the hate-weighted target pick. Stateless; every draw goes through
// BattleRandom.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "app/GameDefine.h"
#include "data/battle/ActorParameterType.h"
#include "battle/actors/AttackInfo.h"
#include "battle/actors/HealInfo.h"
#include "battle/actors/StatusAilments.h"

namespace Battle {

// A forward declaration is enough because the signatures use Actor only by reference or pointer;
// code that reaches into an actor needs its full header.
class Actor;

enum class AttackSituationType : int32_t { Even = 0, Advantage = 1, Disadvantage = 2 };

class BattleCalculator {
 public:
  using DecayData = SystemParameterDefineData::DecayData;
  using DecayTable = std::span<const DecayData>;
  using ElementType = GameDefine::ElementType;

  // Deleted so that no instance can be made; call the functions through the class name.
  BattleCalculator() = delete;

  static constexpr int32_t ParfectResistValue = 1000;

  // --- attacks ------------------------------------------------------------------------------
  static AttackInfo Attack(Actor& actor, Actor& target, float weight);
  // skillValue, weight and damageUpperLimit are adjacent floats, and the three trailing flags are
  // adjacent bools, so a swapped pair compiles without complaint.
  static AttackInfo Damage(Actor& actor, Actor& target, float skillValue, float weight, float damageUpperLimit,
                           DecayTable decayData, bool shieldInValid, DamageType damageType, ElementType elementType,
                           DamageValueType valueType, bool down, bool specialDamage, bool noKill);
  // Takes the same inputs as Damage in a different order: element and value type come first, and
  // damageType sits between specialDamage and noKill. Don't forward an argument list unchanged
  // from one to the other.
  static AttackInfo CreateAttackInfo(Actor& actor, Actor& target, ElementType elementType, DamageValueType valueType,
                                     float skillValue, float weight, float damageUpperLimit, DecayTable decayData,
                                     bool shieldInValid, bool down, bool specialDamage, DamageType damageType,
                                     bool noKill);
  // The critical and random rates are passed in, so the caller settles both beforehand.
  // ActionDamage takes neither of them, nor a weight.
  static float AttackDamage(Actor& attacker, Actor& target, ElementType element, float skillAttackRate, float weight,
                            float criticalDamageRate, float randamDamageRate, float damageUpperLimit,
                            DecayTable decayData);
  static float ActionDamage(Actor& attacker, Actor& target, ElementType element, float skillAttackRate,
                            float damageUpperLimit, DecayTable decayData);
  // The table is a non-owning view, so its storage must outlive the call.
  static float CalcDecay(float tmpDamage, DecayTable decayData);
  // Expects the critical verdict already decided in the flag.
  static float CriticalDamageRate(Actor& attacker, bool critical);
  static float AttackTypeFactor(Actor& attacker, Actor& target);
  static AttackSituationType GetAttackSituationType(GameDefine::PhysicsElementType attackType,
                                                    GameDefine::PhysicsElementType defenseType);
  static bool IsSpecialResistant(Actor& actor, Actor& target);
  // Always none: reflected damage is built by AttackInfo::Reflect.
  static std::optional<AttackInfo> Reflect(const AttackInfo& attackInfo);
  // skillValue x weight in exact decimal arithmetic, each operand taken to seven significant
  // digits first, as the rate damage needs it.
  static float DecimalProduct(float a, float b);

  // --- heals --------------------------------------------------------------------------------
  static HealInfo Heal(Actor& actor, Actor& target, float value, DamageValueType type, float healRate,
                       float healLowerLimit, float healUpperLimit);

  // --- odds ---------------------------------------------------------------------------------
  static bool Evaluate(float rate);
  static bool IsFailedAction(Actor& actor);
  static float SuccesssEffectOdds(Actor& actor, Actor& target, float successOdds, ActorParameterType parameter);
  // The last two parameters are in the opposite order to SuccesssEffectOdds.
  static bool IsSuccessApplyEffect(Actor& actor, Actor& target, ActorParameterType parameter, float successOdds);
  static bool IsPerfectResist(Actor& actor, StatusAilments statusAilments);
  // Overload resolution picks the ailment or the parameter form from the enum type of the second
  // argument.
  static bool IsPerfectResist(Actor& actor, ActorParameterType parameter);
  static float SuccesssBadStatusAilmentsOdds(Actor& actor, Actor& target, float successOdds,
                                             StatusAilments statusAilments);
  static float GetBadStatusAilmentSuccessOdds(Actor& actor, Actor& target, float successOdds,
                                              StatusAilments statusAilments);
  // Returns ailment values rather than a bool, unlike AddSpecialChargeBalk.
  static StatusAilments AddBadStatusAilments(Actor& actor, Actor& target, StatusAilments statusAilments,
                                             float successOdds);
  static float GetSpecialChargeSuccessOdds(Actor& actor, Actor& target, float successOdds);
  static bool AddSpecialChargeBalk(Actor& actor, Actor& target, float successOdds);
  // A hate-weighted pick from a non-empty list; null for an empty one.
  static Actor* SelectActorDependHate(std::span<Actor* const> actors);
};

}  // namespace Battle
