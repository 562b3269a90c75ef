#pragma once
// Computes the poison damage of the turn's poison step and leaves it on the target.
#include "battle/skill/ActorSkillEffect.h"

namespace Battle::Skill::Effects {

class PoisonDamage : public ActorSkillEffect {
 public:
  explicit PoisonDamage(float value);

  using ActorSkillEffect::Apply;
  void Apply(Actor& owner, Actor& target, float weight) override;

  float value() const { return value_; }

 private:
  float value_;
};

}  // namespace Battle::Skill::Effects
