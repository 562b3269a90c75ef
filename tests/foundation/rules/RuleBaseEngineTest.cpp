/*
 * Runs the engine from end to end: Execute evaluates the rule base against the stored context,
 * collects the proposals in the pool, lets the judge choose and returns the choice as the engine's
 * plan type, or null when there is no such plan. The context, rule base, pool, judge and filters
 * persist between calls, so several tests call Execute repeatedly and check what was renewed and
 * what was kept.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "foundation/rules/FlexibleJudge.h"
#include "foundation/rules/PlanFilter.h"
#include "foundation/rules/RuleBaseEngine.h"
#include "foundation/rules/UnfairRuleBase.h"
#include "tests/foundation/rules/RulesTestSupport.h"

namespace RulesTest {
namespace {

// Shows what the engine keeps to itself.
class OpenEngine : public RuleBaseEngine<TestContext, LabelPlan> {
 public:
  using RuleBaseEngine::RuleBaseEngine;
  std::size_t FilterCount() const { return Filters().size(); }
  // Tells what the latest Execute left in the pool, including one that ended in an exception.
  int PooledCount() const { return PlanPool()->Count(); }
};

// A rule that proposes what the context's round says, so the decision follows the context.
class RoundRule : public SimpleRule<TestContext, LabelPlan> {
 protected:
  // A null context counts as odd, since the round is read just when there is a context.
  std::shared_ptr<LabelPlan> Decide(const std::shared_ptr<TestContext>& context) override {
    return L(context && context->round % 2 == 0 ? "even" : "odd");
  }
};

// Proposes a plan of another type than the engine's.
class StrangerRule : public IRule<TestContext> {
 public:
  // Implements IRule directly, because a rule typed on LabelPlan could not return an OtherPlan.
  std::vector<PlanPtr> Evaluate(const std::shared_ptr<TestContext>&) override {
    return {std::make_shared<OtherPlan>()};
  }
};

TEST(RuleBaseEngineTest, TheTwoParameterEngineCountsVotesWithoutFurtherSetUp) {
  RuleBaseEngine<TestContext, LabelPlan> engine;
  EXPECT_EQ(engine.Context(), nullptr);
  // Kept by name because the result is compared by pointer. B gets two votes against one for A,
  // and the plan returned is the first B proposed, not the later equal one.
  auto b1 = L("B");
  engine.RuleBase()->AddRule(std::make_shared<SingleRule>(L("A")));
  engine.RuleBase()->AddRule(std::make_shared<SingleRule>(b1));
  engine.RuleBase()->AddRule(std::make_shared<SingleRule>(L("B")));
  auto context = std::make_shared<TestContext>();
  EXPECT_EQ(engine.Execute(context), b1);
  EXPECT_EQ(engine.Context(), context);
}

TEST(RuleBaseEngineTest, AWrappedChoiceIsReturnedUnwrapped) {
  RuleBaseEngine<TestContext, LabelPlan, UnfairRuleBase<TestContext>, PlanPool<TestContext>, FlexibleJudge> engine(
      std::make_shared<TestContext>());
  auto a = L("A");
  // One proposal of A with weight 2 wins over two separate proposals of B that were added without
  // a weight.
  engine.RuleBase()->AddRule(std::make_shared<SingleRule>(a), 2.0f);
  engine.RuleBase()->AddRule(std::make_shared<SingleRule>(L("B")));
  engine.AddRule(std::make_shared<FixedRule>(std::vector{L("B")}));
  // The rule base wraps A to carry its weight; the caller receives the bare plan object.
  EXPECT_EQ(engine.Execute(), a);
}

TEST(RuleBaseEngineTest, NothingToChooseFromGivesNone) {
  OpenEngine empty(std::make_shared<TestContext>());
  EXPECT_EQ(empty.Execute(), nullptr);

  OpenEngine silent(std::make_shared<TestContext>());
  // These rules run but return empty lists, so the judge has no candidates.
  silent.AddRule(std::make_shared<FixedRule>(std::vector<std::shared_ptr<LabelPlan>>{}));
  silent.AddRule(std::make_shared<FixedRule>(std::vector<std::shared_ptr<LabelPlan>>{}));
  EXPECT_EQ(silent.Execute(), nullptr);

  OpenEngine undecided(std::make_shared<TestContext>());
  // Unlike an empty list, a null plan is a proposal of its own, and choosing it still gives null.
  undecided.RuleBase()->AddRule(std::make_shared<SingleRule>(nullptr));
  EXPECT_EQ(undecided.Execute(), nullptr);
}

TEST(RuleBaseEngineTest, AChoiceOfAnotherPlanTypeGivesNone) {
  OpenEngine engine(std::make_shared<TestContext>());
  // The stranger's plan is the sole candidate, but it is not a LabelPlan, so the engine answers
  // null instead of throwing.
  engine.RuleBase()->AddRule(std::make_shared<StrangerRule>());
  EXPECT_EQ(engine.Execute(), nullptr);
}

TEST(RuleBaseEngineTest, RulesAreEvaluatedAgainOnEveryExecute) {
  auto context = std::make_shared<TestContext>();
  OpenEngine engine(context);
  engine.RuleBase()->AddRule(std::make_shared<RoundRule>());
  // Proposes nothing, so it can count evaluations without influencing the choice.
  auto counted = std::make_shared<FixedRule>(std::vector<std::shared_ptr<LabelPlan>>{});
  engine.AddRule(counted);

  EXPECT_EQ(LabelOf(engine.Execute()), "even");
  // Changed in place on the stored context: the next Execute must read it afresh to answer "odd".
  context->round = 1;
  EXPECT_EQ(LabelOf(engine.Execute()), "odd");
  auto replaced = std::make_shared<TestContext>();
  replaced->round = 4;
  EXPECT_EQ(LabelOf(engine.Execute(replaced)), "even");
  // None keeps the stored context.
  EXPECT_EQ(LabelOf(engine.Execute(nullptr)), "even");
  EXPECT_EQ(engine.Context(), replaced);
  // One evaluation for each of the four Execute calls above.
  EXPECT_EQ(counted->evaluations, 4);
  // The pool is emptied between runs; otherwise it would hold four plans from RoundRule by now.
  EXPECT_EQ(engine.PooledCount(), 1);
}

TEST(RuleBaseEngineTest, OnlySetContextEmptiesTheFilters) {
  OpenEngine engine(std::make_shared<TestContext>());
  auto filter = std::make_shared<PlanFilter<LabelPlan>>();
  engine.AddFilter(filter);
  // Adding the same filter object again has no effect, so three calls leave two filters.
  engine.AddFilter(filter);
  engine.AddFilter(std::make_shared<PlanFilter<LabelPlan>>());
  EXPECT_EQ(engine.FilterCount(), 2u);

  // Passing a context to Execute replaces the stored one as well, but leaves the filters alone,
  // unlike SetContext below.
  engine.Execute(std::make_shared<TestContext>());
  EXPECT_EQ(engine.FilterCount(), 2u);

  engine.SetContext(std::make_shared<TestContext>());
  EXPECT_EQ(engine.FilterCount(), 0u);
}

TEST(RuleBaseEngineTest, ARuleFailurePropagatesAndThePoolKeepsWhatCameBefore) {
  OpenEngine engine(std::make_shared<TestContext>());
  engine.RuleBase()->AddRule(std::make_shared<SingleRule>(L("A")));
  engine.RuleBase()->AddRule(std::make_shared<SingleRule>(L("B")));
  // Stands last so that two proposals have been pooled before the exception.
  engine.RuleBase()->AddRule(std::make_shared<ThrowingRule>());
  EXPECT_THROW(engine.Execute(), std::runtime_error);
  // Proposals enter the pool as they are produced, and the exception does not roll them back.
  EXPECT_EQ(engine.PooledCount(), 2);
}

TEST(RuleBaseEngineTest, GivenPartsAreUsedAndMissingOnesAreMadeFresh) {
  auto ruleBase = std::make_shared<RuleBase<TestContext>>();
  auto a = L("A");
  ruleBase->AddRule(std::make_shared<SingleRule>(a));
  // Just the rule base is supplied; the engine makes its own pool and judge, as the successful
  // Execute below shows.
  OpenEngine engine(std::make_shared<TestContext>(), ruleBase);
  EXPECT_EQ(engine.RuleBase(), ruleBase);
  EXPECT_EQ(engine.Execute(), a);

  auto other = std::make_shared<RuleBase<TestContext>>();
  engine.SetRuleBase(other);
  // The new rule base has no rules, so the null result shows that the old one is no longer
  // consulted.
  EXPECT_EQ(engine.Execute(), nullptr);

  EXPECT_THROW(engine.SetRuleBase(nullptr), std::invalid_argument);
  EXPECT_THROW(engine.SeTPlanPool(nullptr), std::invalid_argument);
  EXPECT_THROW(engine.SetJudge(nullptr), std::invalid_argument);
  engine.SeTPlanPool(std::make_shared<PlanPool<TestContext>>());
  engine.SetJudge(std::make_shared<MajorityJudge>());
  // Still null because the rule base in use is the empty one; the new pool and judge have nothing
  // to work on.
  EXPECT_EQ(engine.Execute(), nullptr);
}

}  // namespace
}  // namespace RulesTest
