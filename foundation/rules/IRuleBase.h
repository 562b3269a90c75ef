/*
 * Holds rules that share one context type and lets a range-for read them through Walk().
 */
#pragma once
#include <iterator>

#include "foundation/rules/IRule.h"
#include "foundation/rules/common/Sequence.h"

namespace RuleBaseSystem {

template <ContextType TContext>
class IRuleBase {
 public:
  virtual ~IRuleBase() = default;
  virtual int Count() const = 0;
  // RuleBase implements this by throwing on a null rule or on one it already holds.
  virtual void AddRule(RulePtr<TContext> rule) = 0;
  // The rules, in the order they were added.
  virtual Common::Sequence<RulePtr<TContext>> Walk() const = 0;

  auto begin() const { return Walk().begin(); }
  std::default_sentinel_t end() const { return {}; }
};

}  // namespace RuleBaseSystem
