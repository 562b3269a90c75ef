/*
 * Tests how a rule base turns its rules into a sequence of rule and proposal pairs. Evaluate
 * returns a lazy sequence: a rule runs when the walk reaches it, its plans come out one after
 * another, and a new walk runs the rules again. UnfairRuleBase follows the same path but wraps
 * each proposal with the weight given to its rule. Rules are kept in insertion order, and adding
 * one twice is refused.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/rules/IFuzzy.h"
#include "foundation/rules/RuleBase.h"
#include "foundation/rules/UnfairRuleBase.h"
#include "tests/foundation/rules/RulesTestSupport.h"

namespace RulesTest {
namespace {

using Proposal = RuleBase<TestContext>::Proposal;

// ToVector runs the whole walk, so one call here evaluates the rules once with a fresh context.
std::vector<Proposal> Walk(RuleBase<TestContext>& base) {
  return base.Evaluate(std::make_shared<TestContext>()).ToVector();
}

// Returns -1 for a plan that carries no certainty and for null, a value that stands apart from the
// certainties expected in these tests.
float CertaintyOf(const PlanPtr& plan) {
  const auto* fuzzy = dynamic_cast<const IFuzzy*>(plan.get());
  return fuzzy ? fuzzy->certainty() : -1.0f;
}

TEST(RuleBaseTest, YieldsEveryProposalWithItsRuleInInsertionOrder) {
  RuleBase<TestContext> base;
  auto a = L("A");
  auto b = L("B");
  auto c = L("C");
  auto first = std::make_shared<SingleRule>(a);
  auto second = std::make_shared<SingleRule>(b);
  auto third = std::make_shared<SingleRule>(c);
  base.AddRule(first);
  base.AddRule(second);
  base.AddRule(third);

  const std::vector<Proposal> proposals = Walk(base);
  ASSERT_EQ(proposals.size(), 3u);
  // Pairs are checked by pointer: the rule that made the proposal and the very plan object it
  // returned.
  EXPECT_EQ(proposals[0].first, first);
  EXPECT_EQ(proposals[0].second, a);
  EXPECT_EQ(proposals[1].first, second);
  EXPECT_EQ(proposals[1].second, b);
  EXPECT_EQ(proposals[2].first, third);
  EXPECT_EQ(proposals[2].second, c);

  EXPECT_EQ(base.Count(), 3);
  std::vector<RulePtr<TestContext>> walked;
  // Iterating the base itself gives the rules, whereas iterating the result of Evaluate gives
  // proposals.
  for (const auto& rule : base) walked.push_back(rule);
  EXPECT_EQ(walked, (std::vector<RulePtr<TestContext>>{first, second, third}));
}

TEST(RuleBaseTest, AMultiPlanRuleContributesConsecutivePairs) {
  std::vector<std::shared_ptr<LabelPlan>> hundred;
  for (int i = 0; i < 100; ++i) hundred.push_back(L("N" + std::to_string(i)));
  RuleBase<TestContext> base;
  auto before = std::make_shared<SingleRule>(L("before"));
  auto noisy = std::make_shared<FixedRule>(hundred);
  auto after = std::make_shared<SingleRule>(L("after"));
  base.AddRule(before);
  base.AddRule(noisy);
  base.AddRule(after);

  const std::vector<Proposal> proposals = Walk(base);
  // One plan before, a hundred from the noisy rule and one after.
  ASSERT_EQ(proposals.size(), 102u);
  for (int i = 0; i < 100; ++i) {
    // Index 0 belongs to the rule added first, so the hundred plans start at 1.
    EXPECT_EQ(proposals[1 + i].first, noisy);
    EXPECT_EQ(proposals[1 + i].second, hundred[i]);
  }
  EXPECT_EQ(proposals.back().first, after);
  // All hundred pairs come from a single evaluation.
  EXPECT_EQ(noisy->evaluations, 1);
}

TEST(RuleBaseTest, EvaluationIsLazyAndEveryNewWalkEvaluatesAgain) {
  RuleBase<TestContext> base;
  auto first = std::make_shared<FixedRule>(std::vector{L("A"), L("B")});
  auto second = std::make_shared<FixedRule>(std::vector{L("C")});
  base.AddRule(first);
  base.AddRule(second);

  auto proposals = base.Evaluate(std::make_shared<TestContext>());
  // Calling Evaluate has run no rule yet.
  EXPECT_EQ(first->evaluations, 0);

  // Obtaining the first element requires the first rule to run.
  auto it = proposals.begin();
  EXPECT_EQ(LabelOf(it->second), "A");
  ++it;
  EXPECT_EQ(LabelOf(it->second), "B");
  // Both A and B came from one evaluation, and the second rule has not been reached.
  EXPECT_EQ(first->evaluations, 1);
  EXPECT_EQ(second->evaluations, 0);

  // This walk starts again from the top instead of continuing from the iterator, so the first rule
  // goes from 1 evaluation to 2 and the second from 0 to 1.
  EXPECT_EQ(proposals.ToVector().size(), 3u);
  EXPECT_EQ(first->evaluations, 2);
  EXPECT_EQ(second->evaluations, 1);
}

TEST(RuleBaseTest, RulesThatProposeNothingAreSkipped) {
  RuleBase<TestContext> base;
  base.AddRule(std::make_shared<FixedRule>(std::vector<std::shared_ptr<LabelPlan>>{}));
  base.AddRule(std::make_shared<SingleRule>(nullptr));
  base.AddRule(std::make_shared<FixedRule>(std::vector<std::shared_ptr<LabelPlan>>{}));
  const auto proposals = Walk(base);
  // Empty lists add no pair, but a null plan does: code that reads the sequence must expect a null
  // second member.
  ASSERT_EQ(proposals.size(), 1u);
  EXPECT_EQ(proposals[0].second, nullptr);
}

TEST(RuleBaseTest, AddingARuleTwiceFailsAndKeepsTheFirstEntry) {
  UnfairRuleBase<TestContext> base;
  auto rule = std::make_shared<SingleRule>(L("A"));
  base.AddRule(rule, 0.3f);
  // The rule object is what counts as a duplicate; a different weight, or none, does not make it a
  // new entry.
  EXPECT_THROW(base.AddRule(rule, 0.9f), std::invalid_argument);
  EXPECT_THROW(base.AddRule(rule), std::invalid_argument);
  EXPECT_THROW(base.AddRule(nullptr), std::invalid_argument);
  EXPECT_EQ(base.Count(), 1);
  const auto proposals = Walk(base);
  ASSERT_EQ(proposals.size(), 1u);
  // The original weight survives the refused calls, so a failed AddRule changes nothing.
  EXPECT_FLOAT_EQ(CertaintyOf(proposals[0].second), 0.3f);
}

TEST(UnfairRuleBaseTest, WrapsEveryProposalWithItsRulesWeight) {
  UnfairRuleBase<TestContext> base;
  auto a = L("A");
  base.AddRule(std::make_shared<SingleRule>(a));
  // Weight 0 does not suppress a rule: both plans still appear, with certainty 0.
  base.AddRule(std::make_shared<FixedRule>(std::vector{L("B"), L("C")}), 0.0f);
  // The rule's own certainty of 0.4 is multiplied by its weight of 0.5, giving 0.2.
  base.AddRule(std::make_shared<SureRule>(std::vector{std::pair{L("D"), 0.4f}}), 0.5f);

  const auto proposals = Walk(base);
  ASSERT_EQ(proposals.size(), 4u);
  // A rule added without a weight counts fully.
  EXPECT_FLOAT_EQ(CertaintyOf(proposals[0].second), 1.0f);
  EXPECT_EQ(PlanExtensions::ValidatePlan<LabelPlan>(proposals[0].second), a);
  EXPECT_FLOAT_EQ(CertaintyOf(proposals[1].second), 0.0f);
  EXPECT_FLOAT_EQ(CertaintyOf(proposals[2].second), 0.0f);
  EXPECT_FLOAT_EQ(CertaintyOf(proposals[3].second), 0.2f);

  // The plain rule base ignores weights.
  RuleBase<TestContext> plain;
  plain.AddRule(std::make_shared<SingleRule>(a));
  // The pointer equals the proposed plan, so no wrapper was put around it.
  EXPECT_EQ(Walk(plain)[0].second, a);
}

TEST(UncertainRuleTest, PoolsEachProposalAsAWrapperInOrder) {
  auto a = L("A");
  auto b = L("B");
  // The rule returns pairs of plan and certainty; Evaluate turns each pair into a wrapper, keeping
  // the order.
  SureRule rule({{a, 0.25f}, {b, 0.75f}});
  const auto plans = rule.Evaluate(std::make_shared<TestContext>());
  ASSERT_EQ(plans.size(), 2u);
  EXPECT_EQ(PlanExtensions::ValidatePlan<LabelPlan>(plans[0]), a);
  EXPECT_FLOAT_EQ(CertaintyOf(plans[0]), 0.25f);
  EXPECT_EQ(PlanExtensions::ValidatePlan<LabelPlan>(plans[1]), b);
  EXPECT_FLOAT_EQ(CertaintyOf(plans[1]), 0.75f);
}

TEST(RuleBaseTest, AFailingRuleEndsTheWalkWithItsFailure) {
  RuleBase<TestContext> base;
  base.AddRule(std::make_shared<SingleRule>(L("A")));
  base.AddRule(std::make_shared<ThrowingRule>());
  auto proposals = base.Evaluate(std::make_shared<TestContext>());
  // Succeeds because the failing rule is second and has not run yet.
  auto it = proposals.begin();
  EXPECT_EQ(LabelOf(it->second), "A");
  // Advancing runs the throwing rule, and its exception reaches the caller unchanged.
  EXPECT_THROW(++it, std::runtime_error);
}

}  // namespace
}  // namespace RulesTest
