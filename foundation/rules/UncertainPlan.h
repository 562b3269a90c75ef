#pragma once
#include <string>

#include "foundation/rules/IFuzzy.h"
#include "foundation/rules/Plan.h"

namespace RuleBaseSystem {

// A plan wrapped with a reliability. Wrappers multiply: a plan wrapped with 0.5 and then 0.2
// has certainty 0.1.
class UncertainPlan : public Plan, public IFuzzy {
 public:
  UncertainPlan(PlanPtr plan, float reliability);

  float certainty() const override;
  // Compares the wrapped plans (a wrapper on the other side is looked through once), whatever
  // the reliabilities.
  bool Equals(const IPlan* other) const override;
  // The wrapped plan when it is of the requested type; one level only.
  PlanPtr ValidatePlan(PlanTypeTest isRequestedType) override;
  std::string ToString() const override;

 protected:
  const PlanPtr plan;
  const float reliability;
};

}  // namespace RuleBaseSystem
