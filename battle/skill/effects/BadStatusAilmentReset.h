#pragma once
// Cures the target's bad ailments within a set, with a chance.
#include "battle/actors/StatusAilments.h"
#include "battle/skill/ActorSkillEffect.h"

namespace Battle::Skill::Effects {

class BadStatusAilmentReset : public ActorSkillEffect {
 public:
  // `probability` is a percentage.
  BadStatusAilmentReset(Battle::StatusAilments statusAilments, float probability)
      : ActorSkillEffect(false), statusAilments_(statusAilments), probability_(probability / 100.0f) {}

  Battle::StatusAilments statusAilments() const { return statusAilments_; }
  // As a fraction of 1.
  float probability() const { return probability_; }

  using ActorSkillEffect::Apply;
  void Apply(Actor& owner, Actor& target) override;

 private:
  Battle::StatusAilments statusAilments_;
  float probability_;
};

}  // namespace Battle::Skill::Effects
