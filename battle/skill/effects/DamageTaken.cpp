/*
 * Registers a creator for the damage-taken effect and, on application, adds the weighted value to
 * the target's ActorStatus. A target without a status is left unchanged.
 */
#include "battle/skill/effects/DamageTaken.h"

#include "battle/actors/ActorStatus.h"
#include "battle/actors/ParameterMath.h"
#include "battle/skill/ActorSkillBuilder.h"

namespace Battle::Skill::Effects {

namespace {

const ActorSkillCreatorRegistration registration([] {
  ActorSkillBuilder::AddEffectCreator(SkillEffectType::DamageTaken, [](const SkillEffectArgs& a) {
    return std::make_shared<DamageTaken>(a.value, a.useAgainstSpecial);
  });
});

}  // namespace

DamageTaken::DamageTaken(float value, bool useAgainstSpecial)
    : ActorSkillEffect(false), value_(value), useAgainstSpecial_(useAgainstSpecial) {}

// The weight is applied before truncation, so a small weight can cancel the effect: 15 at weight
// 0.05 is 0.75, which becomes 0.
void DamageTaken::Apply(Actor& /*owner*/, Actor& target, float weight) {
  // The status adds nothing for an amount below 1.
  if (ActorStatus* status = target.status())
    status->AddDamageTakenEffects(this, ParameterMath::Trunc(value_ * weight), useAgainstSpecial_);
}

}  // namespace Battle::Skill::Effects
