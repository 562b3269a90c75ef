#pragma once
// Gives the target's special charge gauge a new maximum (not a difference).
#include <cstdint>

#include "battle/skill/ActorSkillEffect.h"

namespace Battle::Skill::Effects {

class ChargeGaugeMaxChange : public ActorSkillEffect {
 public:
  explicit ChargeGaugeMaxChange(int32_t changeCount) : ActorSkillEffect(false), changeCount_(changeCount) {}

  int32_t changeCount() const { return changeCount_; }

  using ActorSkillEffect::Apply;
  void Apply(Actor& owner, Actor& target) override;

 private:
  int32_t changeCount_;
};

}  // namespace Battle::Skill::Effects
