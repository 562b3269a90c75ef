#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "foundation/rules/IRuleBase.h"
#include "foundation/rules/common/Sequence.h"

namespace RuleBaseSystem {

// Rules with a weight each, kept in the order they were added and told apart by identity.
template <ContextType TContext>
class RuleBase : public IRuleBase<TContext> {
 public:
  using Proposal = std::pair<RulePtr<TContext>, PlanPtr>;

  int Count() const final { return static_cast<int>(rules.size()); }

  // Adds with weight 1. A rule already present (or none) is a caller error.
  void AddRule(RulePtr<TContext> rule) final { Store(std::move(rule), 1.0f); }

  Common::Sequence<RulePtr<TContext>> Walk() const final {
    using Seq = Common::Sequence<RulePtr<TContext>>;
    const RuleBase* self = this;
    return Seq(typename Seq::Factory([self] {
      return typename Seq::Cursor([self, index = std::size_t{0}]() mutable -> std::optional<RulePtr<TContext>> {
        if (index >= self->rules.size()) return std::nullopt;
        return self->rules[index++].first;
      });
    }));
  }

  // Lazily, every rule's proposals as (rule, plan) pairs: rules in insertion order, each rule
  // evaluated once per walk, its plans in the order it returned them. Weights play no part.
  virtual Common::Sequence<Proposal> Evaluate(std::shared_ptr<TContext> context) {
    return Propose(std::move(context), [](const PlanPtr& plan, float) { return plan; });
  }

 protected:
  void Store(RulePtr<TContext> rule, float weight) {
    if (!rule) throw std::invalid_argument("a rule base cannot hold a null rule");
    for (const auto& entry : rules) {
      if (entry.first == rule) throw std::invalid_argument("the rule is already in the rule base");
    }
    rules.emplace_back(std::move(rule), weight);
  }

  // The walk behind Evaluate; `shape` turns each plan (and its rule's weight) into what is pooled.
  template <class Shape>
  Common::Sequence<Proposal> Propose(std::shared_ptr<TContext> context, Shape shape) {
    using Seq = Common::Sequence<Proposal>;
    RuleBase* self = this;
    return Seq(typename Seq::Factory([self, context, shape] {
      struct Walk {
        std::size_t nextRule = 0;
        RulePtr<TContext> rule;
        float weight = 0.0f;
        std::vector<PlanPtr> plans;
        std::size_t nextPlan = 0;
      };
      auto walk = std::make_shared<Walk>();
      return typename Seq::Cursor([self, context, shape, walk]() -> std::optional<Proposal> {
        while (walk->nextPlan >= walk->plans.size()) {
          if (walk->nextRule >= self->rules.size()) return std::nullopt;
          const auto& [rule, weight] = self->rules[walk->nextRule++];
          walk->rule = rule;
          walk->weight = weight;
          walk->plans.clear();
          walk->nextPlan = 0;
          walk->plans = walk->rule->Evaluate(context);
        }
        return Proposal(walk->rule, shape(walk->plans[walk->nextPlan++], walk->weight));
      });
    }));
  }

  std::vector<std::pair<RulePtr<TContext>, float>> rules;
};

}  // namespace RuleBaseSystem
