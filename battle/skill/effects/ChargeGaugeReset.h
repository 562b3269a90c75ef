#pragma once
// Empties the target's special charge gauge.
#include "battle/skill/ActorSkillEffect.h"

namespace Battle::Skill::Effects {

class ChargeGaugeReset : public ActorSkillEffect {
 public:
  ChargeGaugeReset() : ActorSkillEffect(false) {}

  using ActorSkillEffect::Apply;
  void Apply(Actor& owner, Actor& target) override;
};

}  // namespace Battle::Skill::Effects
