#pragma once
// The actor's burst gauge is at least at the recipe level.
#include "battle/actors/Actor.h"
#include "battle/skill/ComparableSkillEffectCondition.h"
#include "battle/turn/BurstGauge.h"

namespace Battle::Skill::Conditions {

class BurstLevel : public IntSkillEffectCondition {
 public:
  explicit BurstLevel(int32_t level) : IntSkillEffectCondition(Expressions::ExpressionType::GreaterOrEquals, level) {}
  int32_t GetValue(Actor& actor) override {
    const auto* gauge = ::Battle::Burst::BurstGauge::Of(actor.BurstGauge());
    return gauge ? gauge->Level() : 0;
  }
};

// In burst, compared "greater or equal" on booleans: asking for false always passes.
class Burst : public BoolSkillEffectCondition {
 public:
  explicit Burst(bool isBurst) : BoolSkillEffectCondition(Expressions::ExpressionType::GreaterOrEquals, isBurst) {}
  bool GetValue(Actor& actor) override {
    const auto* gauge = ::Battle::Burst::BurstGauge::Of(actor.BurstGauge());
    return gauge && gauge->IsBurst();
  }
};

}  // namespace Battle::Skill::Conditions
