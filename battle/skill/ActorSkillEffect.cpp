/*
 * Skips effects on dead targets, lets the owner's action failure spoil an effect, and passes the
 * miss text to the battle services when they exist.
 */
#include "battle/skill/ActorSkillEffect.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleCalculator.h"
#include "battle/skill/ISkillBattleServices.h"
#include "battle/skill/ObjectCast.h"

namespace Battle::Skill {

bool ActorSkillEffect::CancelApply(Actor& target) { return target.IsDead() && !isApplyDeadTarget; }

bool ActorSkillEffect::IsFailedEffect(engine::Object* owner) {
  // Effects with this flag set skip the failure check below entirely.
  if (isGrantBadEffect) return false;
  auto* actor = ObjectAs<Actor>(owner);
  return actor && BattleCalculator::IsFailedAction(*actor);
}

void ActorSkillEffect::FailedEffectAction(engine::Object* target) {
  auto* actor = ObjectAs<Actor>(target);
  if (!actor) return;
  if (ISkillBattleServices* services = ISkillBattleServices::Get()) services->GenerateMissText(*actor);
}

}  // namespace Battle::Skill
