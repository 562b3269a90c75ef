#pragma once
// While the effect stays on the target, damage it deals to one opponent also reaches that
// opponent's side. No recipe kind makes it; code builds it directly.
#include "battle/skill/ActorSkillEffect.h"

namespace Battle::Skill::Effects {

class DamageSpread : public ActorSkillEffect {
 public:
  explicit DamageSpread(float rate);

  using ActorSkillEffect::Apply;
  void Apply(Actor& owner, Actor& target) override;

  float rate() const { return rate_; }

 private:
  float rate_;
};

}  // namespace Battle::Skill::Effects
