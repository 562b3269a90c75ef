/*
 * Turns a share of the target's maximum hp into a heal. Apply does the multiplication itself, so
 * the calculator gets a Fixed amount and not a rate.
 */
#include "battle/skill/effects/Regenerate.h"

#include "battle/actors/ActorStatus.h"
#include "battle/actors/BattleCalculator.h"
#include "battle/skill/ActorSkillBuilder.h"

namespace Battle::Skill::Effects {

namespace {

const ActorSkillCreatorRegistration registration([] {
  ActorSkillBuilder::AddEffectCreator(SkillEffectType::Regenerate, [](const SkillEffectArgs& a) {
    return std::make_shared<Regenerate>(a.value, a.valueLowerLimit, a.valueUpperLimit);
  });
});

}  // namespace

Regenerate::Regenerate(float value, float healLowerLimit, float healUpperLimit)
    : ActorSkillEffect(false), value_(value), healLowerLimit_(healLowerLimit), healUpperLimit_(healUpperLimit) {}

void Regenerate::Apply(Actor& owner, Actor& target, float weight) {
  ActorStatus* status = target.status();
  // A target without a status counts as having 0 maximum hp; the heal call is still made.
  const float maxHp = status ? static_cast<float>(status->maxHp()) : 0.0f;
  // With 2000 maximum hp, a value of 0.05 and a weight of 1, the amount is 100.
  const HealInfo heal = BattleCalculator::Heal(owner, target, maxHp * value_ * weight, DamageValueType::Fixed, 1.0f,
                                               healLowerLimit_, healUpperLimit_);
  target.Heal(heal, false);
}

}  // namespace Battle::Skill::Effects
