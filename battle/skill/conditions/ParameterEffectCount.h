/*
 * Counts the affected parameters in GetValue and lets the integer base compare that number with
 * the required count. With a count of 2, three buffed parameters pass and one fails.
 */
#pragma once
// At least `count` parameters of the actor carry a buff (or a debuff).
#include "battle/actors/ActorParameter.h"
#include "battle/actors/ActorParameterSet.h"
#include "battle/actors/ActorStatus.h"
#include "battle/skill/ComparableSkillEffectCondition.h"

namespace Battle::Skill::Conditions {

class ParameterEffectCount : public IntSkillEffectCondition {
 public:
  ParameterEffectCount(int32_t count, bool buff)
      : IntSkillEffectCondition(Expressions::ExpressionType::GreaterOrEquals, count), buff(buff) {}
  int32_t GetValue(Actor& actor) override {
    ActorStatus* status = actor.status();
    // Zero still goes through the comparison, so a required count of 0 passes even here.
    if (!status || !status->parameters()) return 0;
    int32_t n = 0;
    // A parameter adds one at most, however many effects it carries; null entries are skipped.
    for (const auto& [type, parameter] : status->parameters()->parameters())
      if (parameter && parameter->HasParameterEffect(buff)) ++n;
    return n;
  }
  bool buff;
};

}  // namespace Battle::Skill::Conditions
