#pragma once
// Heals a fraction of the target's maximum hp, without the heal-rate parameters.
#include "battle/skill/ActorSkillEffect.h"

namespace Battle::Skill::Effects {

class Regenerate : public ActorSkillEffect {
 public:
  Regenerate(float value, float healLowerLimit, float healUpperLimit);

  using ActorSkillEffect::Apply;
  void Apply(Actor& owner, Actor& target, float weight) override;

  float value() const { return value_; }
  float healLowerLimit() const { return healLowerLimit_; }
  float healUpperLimit() const { return healUpperLimit_; }

 private:
  float value_;
  float healLowerLimit_;
  float healUpperLimit_;
};

}  // namespace Battle::Skill::Effects
