#pragma once
// Raises the target's hate by the value times the weight; a rate value is used as it stands.
#include "data/battle/ActorParameterType.h"
#include "battle/skill/ActorSkillEffect.h"
#include "battle/skill/SkillKinds.h"

namespace Battle::Skill::Effects {

class HateCharge : public ActorSkillEffect {
 public:
  HateCharge(ValueType valueType, float value)
      : ActorSkillEffect(false),
        operateMode_(valueType == ValueType::Power || valueType == ValueType::Fixed ? ParameterOperateMode::Add
                                                                                    : ParameterOperateMode::Correct),
        value_(value) {}

  ParameterOperateMode operateMode() const { return operateMode_; }
  float value() const { return value_; }

  using ActorSkillEffect::Apply;
  void Apply(Actor& owner, Actor& target, float weight) override;

 private:
  ParameterOperateMode operateMode_;
  float value_;
};

}  // namespace Battle::Skill::Effects
