#pragma once
// Takes hit points from the target as the price of a skill; never below 1 hp.
#include "battle/skill/ActorSkillEffect.h"
#include "battle/skill/SkillKinds.h"

namespace Battle::Skill::Effects {

class HpCost : public ActorSkillEffect {
 public:
  HpCost(ValueType valueType, float value);

  using ActorSkillEffect::Apply;
  void Apply(Actor& owner, Actor& target, float weight) override;

  ValueType valueType() const { return valueType_; }
  float value() const { return value_; }

 private:
  ValueType valueType_;
  float value_;
};

}  // namespace Battle::Skill::Effects
