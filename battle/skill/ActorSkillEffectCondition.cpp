/*
 * Tests the target for an effect, or in correction mode scales the weight instead of blocking.
 */
#include "battle/skill/ActorSkillEffectCondition.h"

#include "battle/actors/Actor.h"

namespace Battle::Skill {

bool ActorSkillEffectCondition::Evaluate(Actor* owner, Actor* target, float& weight) {
  // A destroyed actor counts as absent.
  auto present = [](Actor* a) { return a && static_cast<engine::Object*>(a)->IsAlive(); };
  // An absent actor on either side passes, with the weight untouched.
  if (!present(owner) || !present(target)) return true;
  const bool result = Evaluate(owner, target);
  if (args.correct) {
    // With args.weight 1.5, an incoming 2 becomes 3.
    if (result) weight = args.weight * weight;
    return true;
  }
  return result;
}

bool ActorSkillEffectCondition::Evaluate(Actor*, Actor* target) { return !target || Evaluate(*target); }

bool ActorSkillEffectCondition::Evaluate(Actor&) { return true; }

}  // namespace Battle::Skill
