/*
 * Adapts rules written in terms of their own plan type to the untyped IRule contract: subclasses
 * implement Decide, and the final Evaluate converts the result.
 */
#pragma once
#include <memory>
#include <vector>

#include "foundation/rules/IRule.h"
#include "foundation/rules/Plan.h"

namespace RuleBaseSystem {

// A rule that proposes any number of plans.
template <ContextType TContext, PlanType TPlan>
class Rule : public IRule<TContext> {
 public:
  std::vector<PlanPtr> Evaluate(const std::shared_ptr<TContext>& context) final {
    std::vector<std::shared_ptr<TPlan>> decided = Decide(context);
    // The two vector types do not convert into each other, so the pointers are converted one by
    // one, keeping order and nulls.
    return std::vector<PlanPtr>(decided.begin(), decided.end());
  }

 protected:
  virtual std::vector<std::shared_ptr<TPlan>> Decide(const std::shared_ptr<TContext>& context) = 0;
};

}  // namespace RuleBaseSystem
