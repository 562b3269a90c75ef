#pragma once
// For as long as the effect stays on the target, the damage it deals to its opponents heals it.
#include "battle/skill/ActorSkillEffect.h"

namespace Battle::Skill::Effects {

class Drain : public ActorSkillEffect {
 public:
  // `rate` is a fraction of the damage dealt.
  Drain(float rate, float healLowerLimit, float healUpperLimit);

  using ActorSkillEffect::Apply;
  void Apply(Actor& owner, Actor& target, float weight) override;

  float rate() const { return rate_; }
  float healLowerLimit() const { return healLowerLimit_; }
  float healUpperLimit() const { return healUpperLimit_; }

 private:
  float rate_;
  float healLowerLimit_;
  float healUpperLimit_;
};

}  // namespace Battle::Skill::Effects
