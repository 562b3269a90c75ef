#pragma once
// Sets the target's ability-fail odds, scaled by the weight, for the life of the effect.
#include "battle/skill/ActorSkillEffect.h"

namespace Battle::Skill::Effects {

class AbilityFailOddsVariation : public ActorSkillEffect {
 public:
  explicit AbilityFailOddsVariation(float failOdds) : ActorSkillEffect(false), failOdds_(failOdds) {}

  float failOdds() const { return failOdds_; }

  using ActorSkillEffect::Apply;
  void Apply(Actor& owner, Actor& target, float weight) override;

 private:
  float failOdds_;
};

}  // namespace Battle::Skill::Effects
