#pragma once
// Compares the actor's hit points in percent of its maximum with the rate.
#include "battle/actors/ActorStatus.h"
#include "battle/skill/ComparableSkillEffectCondition.h"

namespace Battle::Skill::Conditions {

class HpRate : public FloatSkillEffectCondition {
 public:
  HpRate(Expressions::ExpressionType expression, float rate) : FloatSkillEffectCondition(expression, rate) {}
  float GetValue(Actor& actor) override {
    ActorStatus* status = actor.status();
    if (!status) return 0.0f;
    return static_cast<float>(status->hp()) * 100.0f / static_cast<float>(status->maxHp());
  }
};

}  // namespace Battle::Skill::Conditions
