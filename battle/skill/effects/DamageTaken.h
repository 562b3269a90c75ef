#pragma once
// Raises the target's damage-taken correction for the life of the effect's schedule.
#include "battle/skill/ActorSkillEffect.h"

namespace Battle::Skill::Effects {

class DamageTaken : public ActorSkillEffect {
 public:
  DamageTaken(float value, bool useAgainstSpecial);

  using ActorSkillEffect::Apply;
  void Apply(Actor& owner, Actor& target, float weight) override;

  float value() const { return value_; }
  bool useAgainstSpecial() const { return useAgainstSpecial_; }

 private:
  float value_;
  bool useAgainstSpecial_;
};

}  // namespace Battle::Skill::Effects
