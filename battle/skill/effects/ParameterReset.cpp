/*
 * Rolls against a probability and then ends parameter effects on the target, either on one
 * parameter or on all of them, filtered by target_. A failed roll and a roll that finds nothing to
 * end are reported differently: the first through FailedEffectAction, the second with the
 * no-effect text.
 */
#include "battle/skill/effects/ParameterReset.h"

#include <memory>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/BattleRandom.h"
#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/ChangeType.h"
#include "battle/skill/effects/EffectSupport.h"

namespace Battle::Skill::Effects {

void ParameterReset::Apply(Actor& /*owner*/, Actor& target) {
  // A value of 30 is stored as 0.3; a draw equal to the probability still succeeds.
  if (BattleRandom::Value() > probability_) {
    FailedEffectAction(&target);
    return;
  }
  ActorStatus* status = target.status();
  // Stays false when the target has no status, so that case shows the no-effect text too.
  bool ended = false;
  if (status) ended = all_ ? status->ResetAllParametersFully(target_) : status->ResetParameter(parameter_, target_);
  if (!ended) Support::ShowNoEffectText(target);
}

namespace {

// Registers a pair of kinds sharing one filter: the first reads its parameter from the recipe's
// target, the second ignores that field and covers every parameter.
void AddKinds(SkillEffectType one, SkillEffectType every, ParameterEffectType target) {
  ActorSkillBuilder::AddEffectCreator(one, [target](const SkillEffectArgs& a) {
    return std::make_shared<ParameterReset>(target, ChangeType<ActorParameterType>(a.target), a.value);
  });
  ActorSkillBuilder::AddEffectCreator(every, [target](const SkillEffectArgs& a) {
    return std::make_shared<ParameterReset>(target, a.value);
  });
}

const ActorSkillCreatorRegistration registration([] {
  using K = SkillEffectType;
  AddKinds(K::RemoveBuff, K::RemoveAllBuffs, ParameterEffectType::Buff);
  AddKinds(K::RemoveDebuff, K::RemoveAllDebuffs, ParameterEffectType::Debuff);
  AddKinds(K::RemoveParameterEffect, K::RemoveAllParameterEffects, ParameterEffectType::All);
});

}  // namespace
}  // namespace Battle::Skill::Effects
