#pragma once
// Puts a shield on the target that absorbs damage until used up or until the effect's
// schedule ends.
#include "battle/skill/ActorSkillEffect.h"

namespace Battle::Skill::Effects {

class Shield : public ActorSkillEffect {
 public:
  explicit Shield(float value);

  using ActorSkillEffect::Apply;
  void Apply(Actor& owner, Actor& target, float weight) override;

  float value() const { return value_; }

 private:
  float value_;
};

}  // namespace Battle::Skill::Effects
