#pragma once
// An enemy that is not itself in a long down wakes every ally lying in one, heals it and
// empties its own burst gauge.
#include "battle/skill/ActorSkillEffect.h"
#include "battle/skill/SkillKinds.h"

namespace Battle::Skill::Effects {

class RecoveryEnemyFromDown : public ActorSkillEffect {
 public:
  RecoveryEnemyFromDown(ValueType valueType, float value, float healLowerLimit, float healUpperLimit);

  using ActorSkillEffect::Apply;
  void Apply(Actor& owner, Actor& target, float weight) override;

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
