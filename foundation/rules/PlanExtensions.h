#pragma once
#include <memory>

#include "foundation/rules/Plan.h"

namespace RuleBaseSystem::PlanExtensions {

// The plan as the requested type: none for none and for anything that is not a Plan, else the
// plan's own ValidatePlan (which looks through one wrapper).
template <PlanType TPlan>
std::shared_ptr<TPlan> ValidatePlan(const PlanPtr& plan) {
  const auto asPlan = std::dynamic_pointer_cast<Plan>(plan);
  if (!asPlan) return nullptr;
  return std::dynamic_pointer_cast<TPlan>(asPlan->ValidatePlan(&IsPlanOf<TPlan>));
}

}  // namespace RuleBaseSystem::PlanExtensions
