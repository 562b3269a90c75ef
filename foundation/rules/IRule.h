/*
 * Contract between a context and the proposals drawn from it: one evaluation yields a vector of
 * plans, whose entries may be null.
 */
#pragma once
#include <memory>
#include <vector>

#include "foundation/rules/IContext.h"
#include "foundation/rules/IPlan.h"

namespace RuleBaseSystem {

template <ContextType TContext>
class IRule {
 public:
  virtual ~IRule() = default;
  virtual std::vector<PlanPtr> Evaluate(const std::shared_ptr<TContext>& context) = 0;
};

template <ContextType TContext>
using RulePtr = std::shared_ptr<IRule<TContext>>;

}  // namespace RuleBaseSystem
