#include "battle/skill/ActorSkillEffect.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleCalculator.h"
#include "battle/skill/ISkillBattleServices.h"

namespace Battle::Skill {

void ActorSkillEffect::Apply(engine::Object* owner, engine::Object* target, float weight) {
  auto* o = dynamic_cast<Actor*>(owner);
  auto* t = dynamic_cast<Actor*>(target);
  if (!o || !t) return;
  if (CancelApply(*t)) return;
  if (IsFailedEffect(owner)) {
    FailedEffectAction(target);
    return;
  }
  Apply(*o, *t, weight);
}

bool ActorSkillEffect::CancelApply(Actor& target) { return target.IsDead() && !isApplyDeadTarget; }

bool ActorSkillEffect::IsFailedEffect(engine::Object* owner) {
  if (isGrantBadEffect) return false;
  auto* actor = dynamic_cast<Actor*>(owner);
  return actor && BattleCalculator::IsFailedAction(*actor);
}

void ActorSkillEffect::FailedEffectAction(engine::Object* owner) {
  auto* actor = dynamic_cast<Actor*>(owner);
  if (!actor) return;
  if (ISkillBattleServices* services = ISkillBattleServices::Get()) services->GenerateMissText(*actor);
}

}  // namespace Battle::Skill
