#pragma once
#include "foundation/rules/Judge.h"

namespace RuleBaseSystem {

// Chooses the plan proposed most often; a tie goes to the plan proposed first.
class MajorityJudge : public Judge {
 public:
  PlanPtr Execute(const std::vector<PlanPtr>& plans) override;
};

}  // namespace RuleBaseSystem
