/*
 * Collects the plans that rules propose and hands them back as one sequence that a range-for can
 * read.
 */
#pragma once
#include <iterator>

#include "foundation/rules/IRule.h"
#include "foundation/rules/common/Sequence.h"

namespace RuleBaseSystem {

template <ContextType TContext>
class IPlanPool {
 public:
  virtual ~IPlanPool() = default;
  virtual int Count() const = 0;
  virtual void Clear() = 0;
  virtual void AddPlan(const RulePtr<TContext>& rule, const PlanPtr& plan) = 0;
  virtual Common::Sequence<PlanPtr> Walk() const = 0;

  // Starts a new Walk() on each call, so a second loop reads the pool afresh.
  auto begin() const { return Walk().begin(); }
  std::default_sentinel_t end() const { return {}; }
};

}  // namespace RuleBaseSystem
