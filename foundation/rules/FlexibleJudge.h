#pragma once
#include "foundation/rules/Judge.h"

namespace RuleBaseSystem {

// Chooses the plan with the highest summed certainty (plain proposals weigh 1); a tie goes to the
// plan proposed first. Over plain plans it counts like the majority judge.
class FlexibleJudge : public Judge {
 public:
  PlanPtr Execute(const std::vector<PlanPtr>& plans) override;
};

}  // namespace RuleBaseSystem
