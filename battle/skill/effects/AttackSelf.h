#pragma once
// Makes the target attack itself while its attack-self flag is set. No recipe kind makes it.
#include "battle/skill/ActorSkillEffect.h"

namespace Battle::Skill::Effects {

class AttackSelf : public ActorSkillEffect {
 public:
  AttackSelf() : ActorSkillEffect(false) {}

  using ActorSkillEffect::Apply;
  void Apply(Actor& owner, Actor& target) override;
};

}  // namespace Battle::Skill::Effects
