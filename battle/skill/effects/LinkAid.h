#pragma once
// The owner gives part of its hp to bring back its current target. The effect's own target is
// not the one aided.
#include "battle/skill/ActorSkillEffect.h"

namespace Battle::Skill::Effects {

class LinkAid : public ActorSkillEffect {
 public:
  // `value` is a percentage of the owner's hp.
  explicit LinkAid(float value);

  using ActorSkillEffect::Apply;
  void Apply(Actor& owner, Actor& target) override;

  // The stored fraction.
  float value() const { return value_; }

 private:
  float value_;
};

}  // namespace Battle::Skill::Effects
