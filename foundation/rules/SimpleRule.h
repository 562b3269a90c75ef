#pragma once
#include <memory>
#include <vector>

#include "foundation/rules/IRule.h"
#include "foundation/rules/Plan.h"

namespace RuleBaseSystem {

// A rule that proposes exactly one plan (which may be none).
template <ContextType TContext, PlanType TPlan>
class SimpleRule : public IRule<TContext> {
 public:
  std::vector<PlanPtr> Evaluate(const std::shared_ptr<TContext>& context) final {
    return std::vector<PlanPtr>{Decide(context)};
  }

 protected:
  virtual std::shared_ptr<TPlan> Decide(const std::shared_ptr<TContext>& context) = 0;
};

}  // namespace RuleBaseSystem
