#pragma once
// An enemy's call that puts every ready member of its side into activation at once.
#include "battle/skill/ActorSkillEffect.h"

namespace Battle::Skill::Effects {

class MakeAllActivate : public ActorSkillEffect {
 public:
  MakeAllActivate() : ActorSkillEffect(false) {}

  using ActorSkillEffect::Apply;
  // The target and the weight play no part.
  void Apply(Actor& owner, Actor& target, float weight) override;
};

}  // namespace Battle::Skill::Effects
