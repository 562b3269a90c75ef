/*
 * Counts the ailments the actor holds within the chosen family, and the integer base checks that
 * the number reaches the required count. An actor with two bad ailments and one good one gives 3
 * for All, 2 for Bad and 1 for Good.
 */
#pragma once
// At least `count` single ailments of a family (all, bad or good) are held by the actor.
#include "battle/actors/ActorStatus.h"
#include "battle/flow/EnumExtensions.h"
#include "battle/skill/ComparableSkillEffectCondition.h"

namespace Battle::Skill::Conditions {

class StatusAilmentCount : public IntSkillEffectCondition {
 public:
  enum class StatusAilmentsType : int32_t { All = 0, Bad = 1, Good = 2 };

  StatusAilmentCount(int32_t count, StatusAilmentsType statusAilmentsType)
      : IntSkillEffectCondition(Expressions::ExpressionType::GreaterOrEquals, count),
        statusAilmentsType(statusAilmentsType) {}
  int32_t GetValue(Actor& actor) override {
    ActorStatus* status = actor.status();
    const StatusAilments held = status ? status->statusAilments() : StatusAilments::None;
    int32_t n = 0;
    for (StatusAilments value : EnumDeclaredValues<StatusAilments>::values) {
      // None must be skipped by name: it has no flags to miss, so HasAll would accept it for every
      // actor and raise the count by one.
      if (value == StatusAilments::None || !HasAll(held, value)) continue;
      switch (statusAilmentsType) {
        case StatusAilmentsType::All: ++n; break;
        case StatusAilmentsType::Good: n += IsGoodStatusAilement(value) ? 1 : 0; break;
        // Bad is simply whatever is not classed as good, so a newly declared ailment counts as bad
        // until IsGoodStatusAilement knows it.
        case StatusAilmentsType::Bad: n += IsGoodStatusAilement(value) ? 0 : 1; break;
      }
    }
    return n;
  }
  StatusAilmentsType statusAilmentsType;
};

}  // namespace Battle::Skill::Conditions
