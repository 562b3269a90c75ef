/*
 * Takes the wanted special state from the recipe's target argument and has an enemy's
 * SpecialAction component force the change.
 */
#include "battle/skill/effects/ForceChangeSpecialState.h"

#include <memory>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/SpecialAction.h"
#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/ChangeType.h"

namespace Battle::Skill::Effects {

void ForceChangeSpecialState::Apply(Actor& /*owner*/, Actor& target) {
  ActorStatus* status = target.status();
  // Skipping an enemy already in the wanted state keeps a repeated application from forcing the
  // same change again.
  if (!target.IsEnemy() || !status || status->specialState() == changeState_) return;
  if (auto* special = target.GetComponent<SpecialAction>()) special->ForceChangeSpecialState(changeState_);
}

namespace {

const ActorSkillCreatorRegistration registration([] {
  ActorSkillBuilder::AddEffectCreator(SkillEffectType::ForceChangeSpecialState, [](const SkillEffectArgs& a) {
    // The state comes from the recipe's target field, converted by ChangeType, not from its value.
    return std::make_shared<ForceChangeSpecialState>(ChangeType<SpecialState>(a.target));
  });
});

}  // namespace
}  // namespace Battle::Skill::Effects
