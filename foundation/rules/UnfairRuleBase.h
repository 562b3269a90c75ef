#pragma once
#include <memory>
#include <utility>

#include "foundation/rules/RuleBase.h"
#include "foundation/rules/UncertainPlan.h"

namespace RuleBaseSystem {

// A rule base whose rules weigh differently: every proposal is pooled wrapped with its rule's
// weight, so a rule of weight 0 counts for nothing with a judge that sums certainties.
template <ContextType TContext>
class UnfairRuleBase : public RuleBase<TContext> {
 public:
  using typename RuleBase<TContext>::Proposal;
  using RuleBase<TContext>::AddRule;

  void AddRule(RulePtr<TContext> rule, float weight) { this->Store(std::move(rule), weight); }

  Common::Sequence<Proposal> Evaluate(std::shared_ptr<TContext> context) override {
    return this->Propose(std::move(context), [](const PlanPtr& plan, float weight) -> PlanPtr {
      return std::make_shared<UncertainPlan>(plan, weight);
    });
  }
};

}  // namespace RuleBaseSystem
