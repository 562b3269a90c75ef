/*
 * Makes one random draw for the whole effect, then removes bad ailments and debuffs together
 * through the target's ActorStatus. The fly text for no effect appears only if neither removal
 * found anything.
 */
#include "battle/skill/effects/DebuffAndBadStatusAilmentReset.h"

#include <memory>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/BattleRandom.h"
#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/effects/EffectSupport.h"

namespace Battle::Skill::Effects {

void DebuffAndBadStatusAilmentReset::Apply(Actor& /*owner*/, Actor& target) {
  // The constructor has already divided the percentage by 100: a recipe value of 30 is 0.3 here,
  // so a draw of 0.45 fails and one of exactly 0.3 passes.
  if (BattleRandom::Value() > probability_) {
    FailedEffectAction(&target);
    return;
  }
  ActorStatus* status = target.status();
  // Both removals run, whatever the first found.
  const bool cured = status && status->RemoveBadStatusAilment(statusAilments());
  const bool reset = status && status->ResetAllParametersFully(ParameterEffectType::Debuff);
  if (!cured && !reset) Support::ShowNoEffectText(target);
  // The sound follows each passed draw, even when nothing was removed.
  Support::PlaySE(SEIndex::SE_ORACLE_HIT_E1);
}

namespace {

const ActorSkillCreatorRegistration registration([] {
  ActorSkillBuilder::AddEffectCreator(SkillEffectType::RemoveAllDebuffsAndBadStatusAilments,
                                      [](const SkillEffectArgs& a) {
                                        return std::make_shared<DebuffAndBadStatusAilmentReset>(a.value);
                                      });
});

}  // namespace
}  // namespace Battle::Skill::Effects
