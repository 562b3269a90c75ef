#pragma once
// Cures every bad ailment and ends every debuff of the target, with a chance.
#include "battle/actors/StatusAilments.h"
#include "battle/skill/ActorSkillEffect.h"

namespace Battle::Skill::Effects {

class DebuffAndBadStatusAilmentReset : public ActorSkillEffect {
 public:
  // `probability` is a percentage.
  explicit DebuffAndBadStatusAilmentReset(float probability)
      : ActorSkillEffect(false), probability_(probability / 100.0f) {}

  Battle::StatusAilments statusAilments() const { return Battle::StatusAilments::All; }
  float probability() const { return probability_; }

  using ActorSkillEffect::Apply;
  void Apply(Actor& owner, Actor& target) override;

 private:
  float probability_;
};

}  // namespace Battle::Skill::Effects
