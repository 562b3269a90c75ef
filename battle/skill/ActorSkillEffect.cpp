#include "battle/skill/ActorSkillEffect.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleCalculator.h"
#include "battle/skill/ISkillBattleServices.h"

namespace Battle::Skill {

bool ActorSkillEffect::CancelApply(Actor& target) { return target.IsDead() && !isApplyDeadTarget; }

bool ActorSkillEffect::IsFailedEffect(engine::Object* owner) {
  if (isGrantBadEffect) return false;
  auto* actor = dynamic_cast<Actor*>(owner);
  return actor && BattleCalculator::IsFailedAction(*actor);
}

void ActorSkillEffect::FailedEffectAction(engine::Object* target) {
  auto* actor = dynamic_cast<Actor*>(target);
  if (!actor) return;
  if (ISkillBattleServices* services = ISkillBattleServices::Get()) services->GenerateMissText(*actor);
}

}  // namespace Battle::Skill
