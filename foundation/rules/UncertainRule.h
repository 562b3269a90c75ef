#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "foundation/rules/IRule.h"
#include "foundation/rules/Plan.h"
#include "foundation/rules/UncertainPlan.h"

namespace RuleBaseSystem {

// A rule whose proposals each come with a reliability; they are pooled as UncertainPlans.
template <ContextType TContext, PlanType TPlan>
class UncertainRule : public IRule<TContext> {
 public:
  std::vector<PlanPtr> Evaluate(const std::shared_ptr<TContext>& context) final {
    std::vector<PlanPtr> plans;
    for (auto& [plan, reliability] : Decide(context)) plans.push_back(std::make_shared<UncertainPlan>(plan, reliability));
    return plans;
  }

 protected:
  virtual std::vector<std::pair<std::shared_ptr<TPlan>, float>> Decide(const std::shared_ptr<TContext>& context) = 0;
};

}  // namespace RuleBaseSystem
