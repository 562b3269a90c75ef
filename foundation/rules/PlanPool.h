#pragma once
#include <concepts>
#include <cstddef>
#include <optional>
#include <vector>

#include "foundation/rules/IPlanPool.h"
#include "foundation/rules/common/Sequence.h"

namespace RuleBaseSystem {

// Base of plan pools over a collection `plans`. PlanPool<TContext> (no collection given) is the
// plain pool below.
template <ContextType TContext, class TCollection = void>
class PlanPool : public IPlanPool<TContext> {
  static_assert(std::default_initializable<TCollection>, "the pool's collection must be default-constructible");

 public:
  int Count() const override { return static_cast<int>(plans.size()); }

 protected:
  TCollection plans{};
};

// Keeps the plans in the order they were added; the proposing rule plays no part.
template <ContextType TContext>
class PlanPool<TContext, void> : public PlanPool<TContext, std::vector<PlanPtr>> {
 public:
  void Clear() override { this->plans.clear(); }
  void AddPlan(const RulePtr<TContext>&, const PlanPtr& plan) override { this->plans.push_back(plan); }

  Common::Sequence<PlanPtr> Walk() const override {
    using Seq = Common::Sequence<PlanPtr>;
    const PlanPool* self = this;
    return Seq(Seq::Factory([self] {
      return Seq::Cursor([self, index = std::size_t{0}]() mutable -> std::optional<PlanPtr> {
        if (index >= self->plans.size()) return std::nullopt;
        return self->plans[index++];
      });
    }));
  }
};

}  // namespace RuleBaseSystem
