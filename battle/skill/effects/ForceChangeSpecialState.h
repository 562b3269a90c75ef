/*
 * Holds one wanted state, fixed at construction, which Apply compares with the target's current
 * state before acting.
 */
#pragma once
// Forces an enemy target into a special state.
#include "battle/actors/SpecialState.h"
#include "battle/skill/ActorSkillEffect.h"

namespace Battle::Skill::Effects {

class ForceChangeSpecialState : public ActorSkillEffect {
 public:
  explicit ForceChangeSpecialState(SpecialState changeState) : ActorSkillEffect(false), changeState_(changeState) {}

  SpecialState changeState() const { return changeState_; }

  using ActorSkillEffect::Apply;
  void Apply(Actor& owner, Actor& target) override;

 private:
  // If this equals the target's current state, Apply does nothing.
  SpecialState changeState_;
};

}  // namespace Battle::Skill::Effects
