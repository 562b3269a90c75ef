/*
 * Writes the odds times the weight into the target's AbilityFailOdds parameter and registers the
 * effect for its recipe kind. Odds of 20 at weight 0.5 set 10. The effect passes itself along with
 * the value, and a target without a status is skipped.
 */
#include "battle/skill/effects/AbilityFailOddsVariation.h"

#include <memory>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorStatus.h"
#include "battle/skill/ActorSkillBuilder.h"

namespace Battle::Skill::Effects {

void AbilityFailOddsVariation::Apply(Actor& /*owner*/, Actor& target, float weight) {
  if (ActorStatus* status = target.status())
    status->SetParameter(ActorParameterType::AbilityFailOdds, failOdds_ * weight, this);
}

namespace {

const ActorSkillCreatorRegistration registration([] {
  ActorSkillBuilder::AddEffectCreator(SkillEffectType::AbilityFailOddsVariation, [](const SkillEffectArgs& a) {
    return std::make_shared<AbilityFailOddsVariation>(a.value);
  });
});

}  // namespace
}  // namespace Battle::Skill::Effects
