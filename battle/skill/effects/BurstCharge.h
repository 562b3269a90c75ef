#pragma once
// Fills the target's burst gauge by a constant, scaled by its gauge correction.
#include "battle/skill/ActorSkillEffect.h"

namespace Battle::Skill::Effects {

class BurstCharge : public ActorSkillEffect {
 public:
  explicit BurstCharge(float amount) : ActorSkillEffect(false), amount_(amount) {}

  float amount() const { return amount_; }

  using ActorSkillEffect::Apply;
  void Apply(Actor& owner, Actor& target) override;

 private:
  float amount_;
};

}  // namespace Battle::Skill::Effects
