/*
 * Contract for a decision over a context: Execute gives one plan of type TPlan, or null.
 */
#pragma once
#include <memory>

#include "foundation/rules/IContext.h"
#include "foundation/rules/Plan.h"

namespace RuleBaseSystem {

template <ContextType TContext, PlanType TPlan>
class IRuleBaseEngine {
 public:
  virtual ~IRuleBaseEngine() = default;
  virtual std::shared_ptr<TPlan> Execute() = 0;
};

}  // namespace RuleBaseSystem
