#pragma once
// A generic condition: a value read from each of some targets, tested by an expression and
// aggregated over the targets. Nothing builds these yet; they stand beside the expressions.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "battle/skill/Expressions.h"

namespace Battle::Skill {

template <class TTarget, class TValue>
using ConditionValue = std::function<TValue(const TTarget&)>;

enum class AggregationType : int32_t { All = 0, Any = 1 };

// One target, kept in a list.
template <class TTarget>
std::vector<TTarget> ConditionTarget(TTarget target) {
  return {std::move(target)};
}

// A list copied from the given sequence.
template <class TTarget>
std::vector<TTarget> ConditionTargetGroup(const std::vector<TTarget>& targets) {
  return targets;
}

// An entity and a function from it to targets, called anew on each enumeration.
template <class TEntity, class TTarget>
class ConditionTargetDelegate {
 public:
  ConditionTargetDelegate(TEntity entity, std::function<std::vector<TTarget>(const TEntity&)> targets)
      : entity_(std::move(entity)), targets_(std::move(targets)) {}
  std::vector<TTarget> operator()() const { return targets_ ? targets_(entity_) : std::vector<TTarget>{}; }

 private:
  TEntity entity_;
  std::function<std::vector<TTarget>(const TEntity&)> targets_;
};

template <class TTarget, class TValue>
class Condition {
 public:
  using Targets = std::function<std::vector<TTarget>()>;
  using Aggregator = std::function<bool(const std::vector<TTarget>&, const std::function<bool(const TTarget&)>&)>;

  Condition(Targets targets, ConditionValue<TTarget, TValue> value, ConditionExpression<TValue> expression,
            AggregationType aggregation)
      : targets(std::move(targets)), value(std::move(value)), expression(std::move(expression)), aggregation(aggregation) {}

  bool Evaluate() const {
    const std::vector<TTarget> all = targets();
    auto test = [this](const TTarget& t) { return expression(value(t)); };
    if (all.size() == 1) return test(all.front());
    const auto& table = Aggregators();
    const auto it = table.find(aggregation);
    return it != table.end() && it->second(all, test);
  }

  Targets targets;
  ConditionValue<TTarget, TValue> value;
  ConditionExpression<TValue> expression;
  AggregationType aggregation;

 private:
  static const std::map<AggregationType, Aggregator>& Aggregators() {
    static const std::map<AggregationType, Aggregator> table{
        {AggregationType::All, [](const auto& ts, const auto& f) { return std::all_of(ts.begin(), ts.end(), f); }},
        {AggregationType::Any, [](const auto& ts, const auto& f) { return std::any_of(ts.begin(), ts.end(), f); }},
    };
    return table;
  }
};

}  // namespace Battle::Skill
