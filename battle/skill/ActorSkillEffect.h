#pragma once
// Base of every effect that acts from one actor on another: skips dead targets unless told
// otherwise, rolls the owner's failure chance and shows the miss text over the target.
#include "battle/actors/Actor.h"
#include "battle/skill/SkillEffect.h"

namespace Battle::Skill {

class ActorSkillEffect : public SkillEffect<Actor, Actor> {
 public:
  explicit ActorSkillEffect(bool isApplyDeadTarget) : isApplyDeadTarget(isApplyDeadTarget) {}
  ActorSkillEffect(float applySuccessOdds, bool isGrantBadEffect, bool isApplyDeadTarget)
      : isGrantBadEffect(isGrantBadEffect), isApplyDeadTarget(isApplyDeadTarget), applySuccessOdds_(applySuccessOdds) {}

  using SkillEffect<Actor, Actor>::Apply;
  // Concrete effects override exactly one of the two; the weightless one ignores the weight.
  void Apply(Actor& owner, Actor& target, float /*weight*/) override { Apply(owner, target); }
  bool CancelApply(Actor& target) override;
  bool IsFailedEffect(engine::Object* owner) override;
  // Shows the miss text over the target.
  void FailedEffectAction(engine::Object* target) override;
  float valueLowerLimit() const override { return 0.0f; }
  float valueUpperLimit() const override { return 0.0f; }
  virtual void Apply(Actor& /*owner*/, Actor& /*target*/) {}
  ActorSkillEffect* AsActorSkillEffect() override { return this; }

  float applySuccessOdds() const { return applySuccessOdds_; }

  bool isGrantBadEffect = false;
  bool isApplyDeadTarget = false;

 private:
  float applySuccessOdds_ = 0.0f;
};

}  // namespace Battle::Skill
