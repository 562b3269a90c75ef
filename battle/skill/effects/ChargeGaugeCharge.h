#pragma once
// Moves an enemy's special charge gauge (its count-down to a special action), with a chance that
// falls each time the target is hit by it.
#include "battle/skill/ActorSkillEffect.h"

namespace Battle::Skill::Effects {

class ChargeGaugeCharge : public ActorSkillEffect {
 public:
  static constexpr const char* kTextLabel = "fly_text_other_charge_turn";

  ChargeGaugeCharge(float variationValue, float applySuccessOdds)
      : ActorSkillEffect(applySuccessOdds, true, false), variationValue_(variationValue) {}

  float variationValue() const { return variationValue_; }

  using ActorSkillEffect::Apply;
  void Apply(Actor& owner, Actor& target) override;

 private:
  void MakeChargeEffect(Actor& target);

  float variationValue_;
};

}  // namespace Battle::Skill::Effects
