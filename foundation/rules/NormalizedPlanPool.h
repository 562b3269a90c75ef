#pragma once
#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/rules/PlanPool.h"
#include "foundation/rules/UncertainPlan.h"

namespace RuleBaseSystem {

// Gives every rule one voice in total: a rule that proposed n plans has each of them pooled
// with reliability 1/n. Each walk makes new wrappers.
template <ContextType TContext>
class NormalizedPlanPool : public PlanPool<TContext, std::vector<std::pair<RulePtr<TContext>, PlanPtr>>> {
 public:
  void Clear() override { this->plans.clear(); }
  void AddPlan(const RulePtr<TContext>& rule, const PlanPtr& plan) override { this->plans.emplace_back(rule, plan); }

  Common::Sequence<PlanPtr> Walk() const override {
    using Seq = Common::Sequence<PlanPtr>;
    const NormalizedPlanPool* self = this;
    return Seq(Seq::Factory([self] {
      // Groups by rule identity, in the order of each rule's first proposal.
      std::vector<std::pair<const IRule<TContext>*, std::vector<PlanPtr>>> groups;
      for (const auto& [rule, plan] : self->plans) {
        auto group = groups.begin();
        while (group != groups.end() && group->first != rule.get()) ++group;
        if (group == groups.end()) {
          groups.emplace_back(rule.get(), std::vector<PlanPtr>{});
          group = std::prev(groups.end());
        }
        group->second.push_back(plan);
      }
      auto shared = std::make_shared<decltype(groups)>(std::move(groups));
      return Seq::Cursor(
          [shared, groupIndex = std::size_t{0}, planIndex = std::size_t{0}]() mutable -> std::optional<PlanPtr> {
            while (groupIndex < shared->size() && planIndex >= (*shared)[groupIndex].second.size()) {
              ++groupIndex;
              planIndex = 0;
            }
            if (groupIndex >= shared->size()) return std::nullopt;
            const auto& members = (*shared)[groupIndex].second;
            const float reliability = 1.0f / static_cast<float>(members.size());
            return std::make_shared<UncertainPlan>(members[planIndex++], reliability);
          });
    }));
  }
};

}  // namespace RuleBaseSystem
