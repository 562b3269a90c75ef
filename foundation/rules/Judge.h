#pragma once
#include <vector>

#include "foundation/rules/IJudge.h"

namespace RuleBaseSystem {

class Judge : public IJudge {
 public:
  PlanPtr Execute(const std::vector<PlanPtr>& plans) override = 0;

 protected:
  // Proposals that are equal by plan equality, represented by the first of them as proposed.
  struct PlanGroup {
    PlanPtr representative;
    std::vector<PlanPtr> members;
  };

  // Groups in the order of their first member. A plan joins the first group whose first plan says
  // it equals it; proposals that are none form one group of their own.
  static std::vector<PlanGroup> GroupEqualPlans(const std::vector<PlanPtr>& plans);
};

}  // namespace RuleBaseSystem
