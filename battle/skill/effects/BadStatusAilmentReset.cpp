/*
 * Draws against the stored chance, then asks the target's status to remove the bad ailments in the
 * set. Two recipe kinds share the class: one names the ailments, the other passes All.
 */
#include "battle/skill/effects/BadStatusAilmentReset.h"

#include <memory>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/BattleRandom.h"
#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/ChangeType.h"
#include "battle/skill/effects/EffectSupport.h"

namespace Battle::Skill::Effects {

void BadStatusAilmentReset::Apply(Actor& /*owner*/, Actor& target) {
  // A chance of 30 is stored as 0.3, so a draw of 0.3 still cures and 0.31 fails.
  if (BattleRandom::Value() > probability_) {
    FailedEffectAction(&target);
    return;
  }
  ActorStatus* status = target.status();
  // A passed draw that removes nothing shows the no-effect text instead of the failure action used
  // above.
  if (!status || !status->RemoveBadStatusAilment(statusAilments_)) Support::ShowNoEffectText(target);
}

namespace {

const ActorSkillCreatorRegistration registration([] {
  ActorSkillBuilder::AddEffectCreator(SkillEffectType::RemoveBadStatusAilment, [](const SkillEffectArgs& a) {
    return std::make_shared<BadStatusAilmentReset>(ChangeType<Battle::StatusAilments>(a.target), a.value);
  });
  ActorSkillBuilder::AddEffectCreator(SkillEffectType::RemoveBadAllStatusAilments, [](const SkillEffectArgs& a) {
    return std::make_shared<BadStatusAilmentReset>(Battle::StatusAilments::All, a.value);
  });
});

}  // namespace
}  // namespace Battle::Skill::Effects
