#pragma once
#include <algorithm>
#include <concepts>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "foundation/rules/IPlanFilter.h"
#include "foundation/rules/IPlanPool.h"
#include "foundation/rules/IRuleBaseEngine.h"
#include "foundation/rules/Judge.h"
#include "foundation/rules/MajorityJudge.h"
#include "foundation/rules/PlanExtensions.h"
#include "foundation/rules/PlanPool.h"
#include "foundation/rules/Rule.h"
#include "foundation/rules/RuleBase.h"

namespace RuleBaseSystem {

// Pools every rule's proposals and lets the judge choose one, returned as TPlan (or none).
// RuleBaseEngine<TContext, TPlan> is the plain engine: RuleBase, PlanPool and MajorityJudge.
template <ContextType TContext, PlanType TPlan, class TRuleBase = RuleBase<TContext>,
          class TPlanPool = PlanPool<TContext>, class TJudge = MajorityJudge>
  requires std::derived_from<TRuleBase, RuleBase<TContext>> && std::default_initializable<TRuleBase> &&
           std::derived_from<TPlanPool, IPlanPool<TContext>> && std::default_initializable<TPlanPool> &&
           std::derived_from<TJudge, Judge> && std::default_initializable<TJudge>
class RuleBaseEngine : public IRuleBaseEngine<TContext, TPlan> {
 public:
  using ContextPtr = std::shared_ptr<TContext>;
  using FilterPtr = std::shared_ptr<IPlanFilter<TPlan>>;

  // The context stays empty.
  RuleBaseEngine() : RuleBaseEngine(nullptr) {}

  // Any of the last three given as none is replaced by a new default one.
  explicit RuleBaseEngine(ContextPtr context, std::shared_ptr<TRuleBase> ruleBase = nullptr,
                          std::shared_ptr<TPlanPool> planPool = nullptr, std::shared_ptr<TJudge> judge = nullptr)
      : context_(std::move(context)),
        ruleBase_(ruleBase ? std::move(ruleBase) : std::make_shared<TRuleBase>()),
        planPool_(planPool ? std::move(planPool) : std::make_shared<TPlanPool>()),
        judge_(judge ? std::move(judge) : std::make_shared<TJudge>()) {}

  const ContextPtr& Context() const { return context_; }
  const std::shared_ptr<TRuleBase>& RuleBase() const { return ruleBase_; }

  // A new context also starts a new, empty filter set.
  void SetContext(ContextPtr context) {
    context_ = std::move(context);
    filters_.clear();
  }
  void SetRuleBase(std::shared_ptr<TRuleBase> ruleBase) { ruleBase_ = Required(std::move(ruleBase)); }
  void SeTPlanPool(std::shared_ptr<TPlanPool> planPool) { planPool_ = Required(std::move(planPool)); }
  void SetJudge(std::shared_ptr<TJudge> judge) { judge_ = Required(std::move(judge)); }

  // Multi-plan rules only, with weight 1; other rules go through RuleBase() directly.
  void AddRule(std::shared_ptr<Rule<TContext, TPlan>> rule) { ruleBase_->AddRule(std::move(rule)); }

  // Kept for callers and subclasses; the decision itself does not consult the filters.
  void AddFilter(FilterPtr filter) {
    if (std::find(filters_.begin(), filters_.end(), filter) == filters_.end()) filters_.push_back(std::move(filter));
  }

  std::shared_ptr<TPlan> Execute() final {
    planPool_->Clear();
    for (const auto& [rule, plan] : ruleBase_->Evaluate(context_)) planPool_->AddPlan(rule, plan);
    std::vector<PlanPtr> pooled;
    for (const PlanPtr& plan : *planPool_) pooled.push_back(plan);
    return PlanExtensions::ValidatePlan<TPlan>(judge_->Execute(pooled));
  }

  // A given context replaces the stored one (the filters stay); none keeps the stored one.
  std::shared_ptr<TPlan> Execute(ContextPtr context) {
    if (context) context_ = std::move(context);
    return Execute();
  }

 protected:
  const std::shared_ptr<TPlanPool>& PlanPool() const { return planPool_; }
  const std::shared_ptr<TJudge>& Judge() const { return judge_; }
  const std::vector<FilterPtr>& Filters() const { return filters_; }

 private:
  template <class T>
  static std::shared_ptr<T> Required(std::shared_ptr<T> part) {
    if (!part) throw std::invalid_argument("an engine needs its rule base, plan pool and judge");
    return part;
  }

  ContextPtr context_;
  std::shared_ptr<TRuleBase> ruleBase_;
  std::shared_ptr<TPlanPool> planPool_;
  std::shared_ptr<TJudge> judge_;
  std::vector<FilterPtr> filters_;
};

}  // namespace RuleBaseSystem
