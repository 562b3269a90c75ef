#pragma once
// Shares the heals one actor receives with another for as long as the effect stays on the
// target: forward from the owner to the target, backward from the target to the owner.
#include "battle/skill/ActorSkillEffect.h"

namespace Battle::Skill::Effects {

class HealShare : public ActorSkillEffect {
 public:
  // `rate` is a percentage.
  HealShare(float rate, bool forward, float healLowerLimit, float healUpperLimit);

  using ActorSkillEffect::Apply;
  void Apply(Actor& owner, Actor& target) override;

  float rate() const { return rate_; }
  bool forward() const { return forward_; }
  float healLowerLimit() const { return healLowerLimit_; }
  float healUpperLimit() const { return healUpperLimit_; }

 private:
  float rate_;
  bool forward_;
  float healLowerLimit_;
  float healUpperLimit_;
};

}  // namespace Battle::Skill::Effects
