#pragma once
// Base of the actor conditions: a gate, or in correction mode a weight factor that never
// blocks. The concrete conditions decide on the actor handed in.
#include "battle/skill/SkillEffectCondition.h"
#include "battle/skill/SkillEffectConditionArgs.h"

namespace Battle {
class Actor;
}

namespace Battle::Skill {

class ActorSkillEffectCondition : public SkillEffectCondition<Actor, Actor> {
 public:
  using SkillEffectCondition<Actor, Actor>::Evaluate;
  bool any() const override { return args.any; }
  bool Evaluate(Actor* owner, Actor* target, float& weight) override;
  virtual bool Evaluate(Actor* owner, Actor* target);
  virtual bool Evaluate(Actor& actor);

  SkillEffectConditionArgs args;
};

}  // namespace Battle::Skill
