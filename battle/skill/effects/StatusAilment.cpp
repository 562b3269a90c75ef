/*
 * Adds ailments to a living target. A good set skips the odds, while a bad one goes through the
 * calculator, and only the flags it returns are added. When none come back, the player sees a
 * resist text or the failure action instead.
 */
#include "battle/skill/effects/StatusAilment.h"

#include <memory>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/BattleCalculator.h"
#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/ChangeType.h"
#include "battle/skill/effects/EffectSupport.h"

namespace Battle::Skill::Effects {

void StatusAilment::Apply(Actor& owner, Actor& target) {
  ActorStatus* status = target.status();
  if (!status || status->hp() <= 0) return;
  // Narrowed in a local copy, so the effect keeps its full set for the next Apply.
  Battle::StatusAilments landed = statusAilments_;
  if (!IsGoodStatusAilement(statusAilments_)) {
    landed = BattleCalculator::AddBadStatusAilments(owner, target, statusAilments_, applySuccessOdds());
    if (landed == Battle::StatusAilments::None) {
      // Full resistance is shown differently from a roll that merely failed.
      if (BattleCalculator::IsPerfectResist(target, statusAilments_))
        Support::ShowResistText(target);
      else
        FailedEffectAction(&target);
      return;
    }
  }
  if (landed == Battle::StatusAilments::HateDown || landed == Battle::StatusAilments::HateUp) {
    // A weight of 30 moves hate by 30 for HateUp and by -30 for HateDown; the flag itself is still
    // added below.
    const float change = landed == Battle::StatusAilments::HateUp ? weight_ : -weight_;
    status->OperateParameter(&owner, ParameterOperateMode::Add, ActorParameterType::Hate, change, this, true, true,
                             false);
  }
  for (Battle::StatusAilments flag : Support::SingleFlags(landed)) status->AddStatusAilment(&owner, flag, weight_, this);
}

namespace {

const ActorSkillCreatorRegistration registration([] {
  ActorSkillBuilder::AddEffectCreator(SkillEffectType::StatusAilment, [](const SkillEffectArgs& a) {
    return std::make_shared<StatusAilment>(ChangeType<Battle::StatusAilments>(a.target), a.value, a.applySuccessOdds,
                                           a.valueLowerLimit, a.valueUpperLimit);
  });
});

}  // namespace
}  // namespace Battle::Skill::Effects
