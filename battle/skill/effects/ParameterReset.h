#pragma once
// Ends buffs, debuffs or both, on one parameter (the latest one) or on every parameter, with a
// chance.
#include "data/battle/ActorParameterType.h"
#include "battle/skill/ActorSkillEffect.h"

namespace Battle::Skill::Effects {

class ParameterReset : public ActorSkillEffect {
 public:
  // Every parameter; `probability` is a percentage.
  ParameterReset(ParameterEffectType target, float probability)
      : ActorSkillEffect(false), all_(true), target_(target), probability_(probability / 100.0f) {}
  // One parameter.
  ParameterReset(ParameterEffectType target, ActorParameterType parameter, float probability)
      : ActorSkillEffect(false),
        all_(false),
        target_(target),
        parameter_(parameter),
        probability_(probability / 100.0f) {}

  bool all() const { return all_; }
  ParameterEffectType target() const { return target_; }
  ActorParameterType parameter() const { return parameter_; }
  float probability() const { return probability_; }

  using ActorSkillEffect::Apply;
  void Apply(Actor& owner, Actor& target) override;

 private:
  bool all_;
  ParameterEffectType target_;
  ActorParameterType parameter_ = ActorParameterType::Hp;
  float probability_;
};

}  // namespace Battle::Skill::Effects
