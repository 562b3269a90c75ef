/*
 * Gathers typed pointers to parameters under named fields, so that code reads a value without
 * searching for it by type. The fields start null and own nothing: a group must be filled before
 * its operator[] is used, and the parameters must outlive it. Copies of a group point at the same
 * parameters, and a const group still lets its holder change them.
 */
#pragma once
// Direct-access groups of an actor's parameters. They hold pointers into the parameter set
// that owns the parameters, and answer the composite resistance questions of the calculator.
#include "app/GameDefine.h"
#include "battle/actors/FloatActorParameter.h"
#include "battle/actors/IntActorParameter.h"
#include "battle/actors/StatusAilments.h"

namespace Battle {

struct FundamentalParameters {
  IntActorParameter* hp = nullptr;
  IntActorParameter* attack = nullptr;
  IntActorParameter* defense = nullptr;
  FloatActorParameter* criticalRate = nullptr;
  FloatActorParameter* criticalPower = nullptr;
};

struct ElementParameters {
  IntActorParameter* fire = nullptr;
  IntActorParameter* ice = nullptr;
  IntActorParameter* thunder = nullptr;
  IntActorParameter* god = nullptr;
  // Read for ElementType::None only; an element without a case gets the fixed 100 instead.
  IntActorParameter* none = nullptr;

  // The resistance to one element; 100 (neutral) for anything else, Invalid included.
  int32_t operator[](GameDefine::ElementType element) const;
};

struct StatusAilmentParameters {
  // Counts as its distance from 100, so at 100 it leaves a specific resistance as it is. Lookups
  // other than None read it, so it must be set even to ask for one ailment.
  FloatActorParameter* all = nullptr;
  FloatActorParameter* poison = nullptr;
  FloatActorParameter* stun = nullptr;
  FloatActorParameter* confusion = nullptr;
  FloatActorParameter* blindness = nullptr;
  FloatActorParameter* seal = nullptr;
  FloatActorParameter* interference = nullptr;
  FloatActorParameter* sleep = nullptr;
  FloatActorParameter* brake = nullptr;
  FloatActorParameter* burstSeal = nullptr;
  // Not part of operator[]: its value is read through this field, without the general resistance
  // added.
  FloatActorParameter* specialChargeBalk = nullptr;

  // The general resistance above its neutral 100, plus the specific one for a single ailment.
  float operator[](StatusAilments statusAilments) const;
};

struct ResistDebuffParameters {
  FloatActorParameter* all = nullptr;
  FloatActorParameter* attack = nullptr;
  // Answers for ActorParameterType::Defense; the spelling differs from
  // FundamentalParameters::defense.
  FloatActorParameter* defence = nullptr;
  FloatActorParameter* criticalPower = nullptr;
  // Answers for ActorParameterType::CriticalProbability.
  FloatActorParameter* criticalRate = nullptr;
  FloatActorParameter* resistFire = nullptr;
  FloatActorParameter* resistIce = nullptr;
  FloatActorParameter* resistThunder = nullptr;
  FloatActorParameter* resistGod = nullptr;
  FloatActorParameter* resistNone = nullptr;

  // The general part above 100 plus the parameter's own resistance: all at 90 and attack at 105
  // give 95. A type without a case yields just the -10.
  float operator[](ActorParameterType parameter) const;
};

// This group has no lookup by type: callers pick the field themselves, and no general value is
// mixed in.
struct CorrectionParameters {
  FloatActorParameter* hitRate = nullptr;
  FloatActorParameter* hate = nullptr;
  FloatActorParameter* skillPower = nullptr;
  FloatActorParameter* shortSkillPower = nullptr;
  FloatActorParameter* longSkillPower = nullptr;
  FloatActorParameter* skillCharge = nullptr;
  FloatActorParameter* down = nullptr;
  FloatActorParameter* burstGauge = nullptr;
  FloatActorParameter* burstTime = nullptr;
  FloatActorParameter* burstGaugeUpRate = nullptr;
  FloatActorParameter* statusAilmentsRate = nullptr;
  FloatActorParameter* statusAilmentsDuration = nullptr;
  FloatActorParameter* damage = nullptr;
  FloatActorParameter* attackDamage = nullptr;
  FloatActorParameter* shortAttackDamage = nullptr;
  FloatActorParameter* longAttackDamage = nullptr;
  FloatActorParameter* skillDamage = nullptr;
  FloatActorParameter* shortSkillDamage = nullptr;
  FloatActorParameter* longSkillDamage = nullptr;
  FloatActorParameter* damageTaken = nullptr;
  FloatActorParameter* criticalPowerTaken = nullptr;
  FloatActorParameter* criticalRateTaken = nullptr;
  FloatActorParameter* activationGaugeUpRate = nullptr;
  FloatActorParameter* abilityFailOdds = nullptr;
  FloatActorParameter* debuffSuccessOdds = nullptr;
  FloatActorParameter* statusAilmentsSuccessOdds = nullptr;
  FloatActorParameter* debuffsAndStatusAilmentsSuccessOdds = nullptr;
  FloatActorParameter* healRate = nullptr;
  FloatActorParameter* healUpperLimitRate = nullptr;
};

struct ExtraParameters {
  FloatActorParameter* resistDebuffAndStatusAilments = nullptr;
};

}  // namespace Battle
