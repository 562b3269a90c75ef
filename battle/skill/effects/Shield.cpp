/*
 * Turns value times weight into whole shield points and adds them to the target's status, with
 * this effect as their source.
 */
#include "battle/skill/effects/Shield.h"

#include "battle/actors/ActorStatus.h"
#include "battle/actors/ParameterMath.h"
#include "battle/skill/ActorSkillBuilder.h"

namespace Battle::Skill::Effects {

namespace {

const ActorSkillCreatorRegistration registration([] {
  ActorSkillBuilder::AddEffectCreator(SkillEffectType::Shield,
                                      [](const SkillEffectArgs& a) { return std::make_shared<Shield>(a.value); });
});

}  // namespace

Shield::Shield(float value) : ActorSkillEffect(false), value_(value) {}

// The fraction is cut after weighting: a value of 25 at weight 0.5 gives 12, not 13.
void Shield::Apply(Actor& /*owner*/, Actor& target, float weight) {
  // The status adds nothing for an amount below 1.
  if (ActorStatus* status = target.status()) status->AddShieldEffects(this, ParameterMath::Trunc(value_ * weight));
}

}  // namespace Battle::Skill::Effects
