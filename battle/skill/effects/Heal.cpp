/*
 * Heals through the battle calculator and supplies the two heal factors that Drain and HealShare
 * also use. Both factors are read from the target's parameters, never from the healer's.
 */
#include "battle/skill/effects/Heal.h"

#include "battle/actors/ActorStatus.h"
#include "battle/actors/BattleCalculator.h"
#include "battle/skill/ActorSkillBuilder.h"

namespace Battle::Skill::Effects {

namespace {

// A missing status, parameter set or parameter counts as 0, so the factors built on it become 1
// and change nothing.
float ParameterValue(Actor& actor, ActorParameterType type) {
  ActorStatus* status = actor.status();
  ActorParameterSet* parameters = status ? status->parameters() : nullptr;
  const ActorParameter* parameter = parameters ? (*parameters)[type] : nullptr;
  return parameter ? parameter->floatValue() : 0.0f;
}

const ActorSkillCreatorRegistration registration([] {
  ActorSkillBuilder::AddEffectCreator(SkillEffectType::Heal, [](const SkillEffectArgs& a) {
    return std::make_shared<Heal>(a.valueType, a.value, a.valueLowerLimit, a.valueUpperLimit);
  });
});

}  // namespace

Heal::Heal(ValueType valueType, float value, float healLowerLimit, float healUpperLimit)
    : ActorSkillEffect(false),
      valueType_(valueType),
      value_(value),
      healLowerLimit_(healLowerLimit),
      healUpperLimit_(healUpperLimit) {}

// A HealRate of 0.2 gives a factor of 1.2.
float Heal::HealRateFactor(Actor& actor) { return ParameterValue(actor, ActorParameterType::HealRate) + 1.0f; }

float Heal::HealUpperLimitFactor(Actor& actor) {
  return ParameterValue(actor, ActorParameterType::HealUpperLimitRate) + 1.0f;
}

// The weight scales the value but not the limits. The upper limit grows with its own parameter:
// 1000 with a HealUpperLimitRate of 0.5 allows 1500.
void Heal::Apply(Actor& owner, Actor& target, float weight) {
  const HealInfo heal =
      BattleCalculator::Heal(owner, target, value_ * weight, static_cast<DamageValueType>(valueType_),
                             HealRateFactor(target), healLowerLimit_, healUpperLimit_ * HealUpperLimitFactor(target));
  target.Heal(heal, false);
}

}  // namespace Battle::Skill::Effects
