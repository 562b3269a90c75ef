/*
 * Carries two recipe arguments unchanged from construction to Apply, which hands both to the gauge
 * together.
 */
#pragma once
// Recharges the remaining burst turns of the target's gauge.
#include <cstdint>

#include "battle/skill/ActorSkillEffect.h"

namespace Battle::Skill::Effects {

class BurstKeepTurnCharge : public ActorSkillEffect {
 public:
  BurstKeepTurnCharge(bool maxCharge, int32_t turnChargeCount)
      : ActorSkillEffect(false), maxCharge_(maxCharge), turnChargeCount_(turnChargeCount) {}

  bool maxCharge() const { return maxCharge_; }
  int32_t turnChargeCount() const { return turnChargeCount_; }

  using ActorSkillEffect::Apply;
  void Apply(Actor& owner, Actor& target) override;

 private:
  bool maxCharge_;
  // Kept as given, with no range check in this class, even when maxCharge_ is true.
  int32_t turnChargeCount_;
};

}  // namespace Battle::Skill::Effects
