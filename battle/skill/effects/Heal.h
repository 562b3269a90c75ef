#pragma once
// Heals the target through the battle calculator, scaled by the target's heal-rate parameters.
#include "battle/skill/ActorSkillEffect.h"
#include "battle/skill/SkillKinds.h"

namespace Battle::Skill::Effects {

class Heal : public ActorSkillEffect {
 public:
  Heal(ValueType valueType, float value, float healLowerLimit, float healUpperLimit);

  using ActorSkillEffect::Apply;
  void Apply(Actor& owner, Actor& target, float weight) override;

  // The actor's `HealRate` + 1: a parameter of 0 leaves heals unchanged.
  static float HealRateFactor(Actor& actor);
  // The actor's `HealUpperLimitRate` + 1.
  static float HealUpperLimitFactor(Actor& actor);

  ValueType valueType() const { return valueType_; }
  float value() const { return value_; }
  float healLowerLimit() const { return healLowerLimit_; }
  float healUpperLimit() const { return healUpperLimit_; }

 private:
  ValueType valueType_;
  float value_;
  float healLowerLimit_;
  float healUpperLimit_;
};

}  // namespace Battle::Skill::Effects
