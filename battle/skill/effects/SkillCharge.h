#pragma once
// Changes the charge points (CP) of the target's skill slots or of every link support: by a
// fixed amount, a percentage of the current CP or a percentage of the maximum.
#include <cstdint>

#include "battle/skill/ActorSkillEffect.h"
#include "battle/skill/SkillKinds.h"

namespace Battle::Skill::Effects {

class SkillCharge : public ActorSkillEffect {
 public:
  enum class ChargeTarget : int32_t { Ability = 0, LinkSupport = 1 };

  SkillCharge(ValueType valueType, float variationValue, ChargeTarget chargeTarget)
      : ActorSkillEffect(false), valueType_(valueType), variationValue_(variationValue), chargeTarget_(chargeTarget) {}

  ValueType valueType() const { return valueType_; }
  float variationValue() const { return variationValue_; }
  ChargeTarget chargeTarget() const { return chargeTarget_; }

  using ActorSkillEffect::Apply;
  void Apply(Actor& owner, Actor& target) override;

 private:
  void ChargeByRate(Actor& target, bool ofMaximum);

  ValueType valueType_;
  float variationValue_;
  ChargeTarget chargeTarget_;
};

}  // namespace Battle::Skill::Effects
