/*
 * Registers the drain recipe and, on application, sets up damage absorption in the target's
 * ActorStatus. The heal factors come from Heal, so drained hit points follow the same heal-rate
 * parameters as direct heals.
 */
#include "battle/skill/effects/Drain.h"

#include "battle/actors/ActorStatus.h"
#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/effects/Heal.h"

namespace Battle::Skill::Effects {

namespace {

const ActorSkillCreatorRegistration registration([] {
  ActorSkillBuilder::AddEffectCreator(SkillEffectType::Drain, [](const SkillEffectArgs& a) {
    return std::make_shared<Drain>(a.value, a.valueLowerLimit, a.valueUpperLimit);
  });
});

}  // namespace

Drain::Drain(float rate, float healLowerLimit, float healUpperLimit)
    : ActorSkillEffect(false), rate_(rate), healLowerLimit_(healLowerLimit), healUpperLimit_(healUpperLimit) {}

void Drain::Apply(Actor& /*owner*/, Actor& target, float weight) {
  ActorStatus* status = target.status();
  if (!status) return;
  // Both factors are read now and passed as plain numbers. Only the rate takes the weight, and
  // only the upper limit takes the limit factor; the lower limit goes in as it is.
  status->AbsorbDamage(rate_ * weight, Heal::HealRateFactor(target), healLowerLimit_,
                       healUpperLimit_ * Heal::HealUpperLimitFactor(target), this);
}

}  // namespace Battle::Skill::Effects
