#pragma once
// Base of every effect that acts from one actor on another: skips dead targets unless told
// otherwise, rolls the owner's failure chance and shows the miss text over the target.
#include "battle/skill/ISkillEffect.h"

namespace Battle {
class Actor;
}

namespace Battle::Skill {

class ActorSkillEffect : public ISkillEffect {
 public:
  explicit ActorSkillEffect(bool isApplyDeadTarget) : isApplyDeadTarget(isApplyDeadTarget) {}
  ActorSkillEffect(float applySuccessOdds, bool isGrantBadEffect, bool isApplyDeadTarget)
      : isGrantBadEffect(isGrantBadEffect), isApplyDeadTarget(isApplyDeadTarget), applySuccessOdds_(applySuccessOdds) {}

  void Apply(engine::Object* owner, engine::Object* target, float weight) final;
  virtual void Apply(Actor& owner, Actor& target, float /*weight*/) { Apply(owner, target); }
  virtual bool CancelApply(Actor& target);
  bool IsFailedEffect(engine::Object* owner) override;
  void FailedEffectAction(engine::Object* owner) override;
  float valueLowerLimit() const override { return 0.0f; }
  float valueUpperLimit() const override { return 0.0f; }
  virtual void Apply(Actor& /*owner*/, Actor& /*target*/) {}

  float applySuccessOdds() const { return applySuccessOdds_; }

  bool isGrantBadEffect = false;
  bool isApplyDeadTarget = false;

 private:
  float applySuccessOdds_ = 0.0f;
};

}  // namespace Battle::Skill
