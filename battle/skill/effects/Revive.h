#pragma once
// Brings a dead target back with the hp the battle calculator gives for its value.
#include "battle/skill/ActorSkillEffect.h"
#include "battle/skill/SkillKinds.h"

namespace Battle::Skill::Effects {

class Revive : public ActorSkillEffect {
 public:
  Revive(ValueType valueType, float value);

  using ActorSkillEffect::Apply;
  void Apply(Actor& owner, Actor& target) override;

  ValueType valueType() const { return valueType_; }
  float value() const { return value_; }

 private:
  ValueType valueType_;
  float value_;
};

}  // namespace Battle::Skill::Effects
