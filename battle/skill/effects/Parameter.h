#pragma once
// Changes one actor parameter: a buff or debuff for the life of the effect, or a permanent base
// change. The target's parameter keeps the change as an operator keyed by this effect.
#include "data/battle/ActorParameterType.h"
#include "battle/skill/ActorSkillEffect.h"
#include "battle/skill/SkillKinds.h"

namespace Battle::Skill {
class ISkill;
}

namespace Battle::Skill::Effects {

class Parameter : public ActorSkillEffect {
 public:
  // `value` is a percentage for the rate value types; a debuff stores it negated.
  Parameter(ActorParameterType parameter, ValueType valueType, float value, bool baseUp, bool isBuff,
            float applySuccessOdds, bool useAgainstSpecial);

  ActorParameterType parameter() const { return parameter_; }
  ParameterOperateMode operateMode() const { return operateMode_; }
  float value() const { return value_; }
  bool baseUp() const { return baseUp_; }
  bool isBuff() const { return isBuff_; }
  // Whether the change also holds against special attacks (and is used up by one).
  bool useAgainstSpecial() const { return useAgainstSpecial_; }
  void SetUseAgainstSpecial(bool value) { useAgainstSpecial_ = value; }

  // False when this effect belongs to one of the owner's passive skills that has no action
  // script: such changes are made silently.
  bool IsDiplayIconEffect(Actor& owner);
  bool IsPassiveAndNoActionHeaderEffect(Actor& owner, ISkill* skill, ISkillEffect* effect);

  using ActorSkillEffect::Apply;
  void Apply(Actor& owner, Actor& target) override;
  const Parameter* AsParameter() const override { return this; }

 private:
  ActorParameterType parameter_;
  ParameterOperateMode operateMode_;
  float value_;
  bool baseUp_;
  bool isBuff_;
  bool useAgainstSpecial_;
};

}  // namespace Battle::Skill::Effects
