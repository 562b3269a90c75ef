#pragma once
// The effect kind of passive skills: a bonus on the target's passive-skill-up parameter,
// registered apart from the ordinary effects.
#include "data/battle/ActorParameterType.h"
#include "battle/skill/ActorSkillEffect.h"

namespace Battle::Skill::Effects {

class Passive : public ActorSkillEffect {
 public:
  // `value` is a percentage.
  Passive(ActorParameterType parameter, float value)
      : ActorSkillEffect(false), parameter_(parameter), value_(value / 100.0f) {}

  ActorParameterType parameter() const { return parameter_; }
  float value() const { return value_; }

  using ActorSkillEffect::Apply;
  void Apply(Actor& owner, Actor& target) override;
  const Passive* AsPassive() const override { return this; }

 private:
  ActorParameterType parameter_;
  float value_;
};

}  // namespace Battle::Skill::Effects
