/*
 * Plugs a caller's predicate into the lazy walk of PlanFilter, which asks Evaluate about the plans
 * as the filtered sequence is read.
 */
#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "foundation/rules/PlanFilter.h"

namespace RuleBaseSystem {

// A filter that keeps the plans its predicate accepts.
template <PlanType TPlan>
class FunctorPlanFilter : public PlanFilter<TPlan> {
 public:
  using Predicate = std::function<bool(const std::shared_ptr<TPlan>&)>;

  explicit FunctorPlanFilter(Predicate predicate) : comparer(std::move(predicate)) {
    // Calling an empty std::function would throw only later, in the middle of a walk.
    if (!comparer) throw std::invalid_argument("a functor filter needs a predicate");
  }

 protected:
  bool Evaluate(const std::shared_ptr<TPlan>& plan) override { return comparer(plan); }

  Predicate comparer;
};

}  // namespace RuleBaseSystem
