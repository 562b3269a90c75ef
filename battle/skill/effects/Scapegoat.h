#pragma once
// A taunt: turns the target towards the owner.
#include "battle/skill/ActorSkillEffect.h"

namespace Battle::Skill::Effects {

class Scapegoat : public ActorSkillEffect {
 public:
  Scapegoat() : ActorSkillEffect(false) {}

  using ActorSkillEffect::Apply;
  void Apply(Actor& owner, Actor& target) override;
};

}  // namespace Battle::Skill::Effects
