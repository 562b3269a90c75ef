/*
 * Checks what two plan pools give back when walked. PlanPool returns the added plans themselves in
 * the order they were added, while NormalizedPlanPool groups them by rule and wraps each one in a
 * certainty of one divided by the number of plans its rule proposed. Both are read through Walk,
 * which copies a full pass into a vector so that size, order and object identity can be compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/rules/IFuzzy.h"
#include "foundation/rules/NormalizedPlanPool.h"
#include "foundation/rules/PlanPool.h"
#include "tests/foundation/rules/RulesTestSupport.h"

namespace RulesTest {
namespace {

// Copying the pointers keeps plans that were made during the walk alive after the iteration ends.
std::vector<PlanPtr> Walk(const IPlanPool<TestContext>& pool) {
  std::vector<PlanPtr> out;
  for (const PlanPtr& plan : pool) out.push_back(plan);
  return out;
}

// Needs a plan that is not null and implements IFuzzy: the cast is to a reference, so another type
// throws std::bad_cast.
float CertaintyOf(const PlanPtr& plan) { return dynamic_cast<const IFuzzy&>(*plan).certainty(); }

TEST(PlanPoolTest, KeepsPlansInOrderAndIgnoresTheRule) {
  PlanPool<TestContext> pool;
  auto shared = L("A");
  auto first = std::make_shared<SingleRule>(shared);
  auto second = std::make_shared<SingleRule>(shared);
  auto b = L("B");
  pool.AddPlan(first, shared);
  // The same plan from a second rule is kept as a second entry, and the null rule below is
  // accepted too.
  pool.AddPlan(second, shared);
  pool.AddPlan(nullptr, b);

  EXPECT_EQ(pool.Count(), 3);
  EXPECT_EQ(Walk(pool), (std::vector<PlanPtr>{shared, shared, b}));
  // A walk takes nothing out of the pool, so a second one yields the same pointers.
  EXPECT_EQ(Walk(pool), Walk(pool));

  pool.Clear();
  EXPECT_EQ(pool.Count(), 0);
  EXPECT_TRUE(Walk(pool).empty());
}

TEST(NormalizedPlanPoolTest, GivesEachRuleOneVoteInTotal) {
  NormalizedPlanPool<TestContext> pool;
  // The rules serve just as grouping keys; AddPlan receives the plan beside the rule, so their own
  // plan can be null.
  auto one = std::make_shared<SingleRule>(nullptr);
  auto two = std::make_shared<SingleRule>(nullptr);
  auto a = L("A");
  auto b = L("B");
  auto c = L("C");
  auto d = L("D");
  pool.AddPlan(one, a);
  pool.AddPlan(two, b);
  pool.AddPlan(one, c);
  pool.AddPlan(one, d);
  EXPECT_EQ(pool.Count(), 4);

  // Grouped by rule, in the order of each rule's first proposal.
  const auto walked = Walk(pool);
  // Stops the test before the indexing below if the size is wrong.
  ASSERT_EQ(walked.size(), 4u);
  const std::vector<PlanPtr> unwrapped{PlanExtensions::ValidatePlan<LabelPlan>(walked[0]),
                                       PlanExtensions::ValidatePlan<LabelPlan>(walked[1]),
                                       PlanExtensions::ValidatePlan<LabelPlan>(walked[2]),
                                       PlanExtensions::ValidatePlan<LabelPlan>(walked[3])};
  EXPECT_EQ(unwrapped, (std::vector<PlanPtr>{a, c, d, b}));
  // Rule one proposed a, c and d, so each weighs 1/3; rule two proposed b alone, which keeps 1.
  EXPECT_FLOAT_EQ(CertaintyOf(walked[0]), 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(CertaintyOf(walked[1]), 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(CertaintyOf(walked[2]), 1.0f / 3.0f);
  EXPECT_FLOAT_EQ(CertaintyOf(walked[3]), 1.0f);
}

TEST(NormalizedPlanPoolTest, EachWalkMakesNewWrappersOfTheSamePlans) {
  NormalizedPlanPool<TestContext> pool;
  auto rule = std::make_shared<SingleRule>(nullptr);
  auto a = L("A");
  pool.AddPlan(rule, a);
  // Certainty 0.5 times the 1/2 share of a rule with two proposals gives the 0.25 expected below.
  pool.AddPlan(rule, U(L("B"), 0.5f));

  const auto first = Walk(pool);
  const auto second = Walk(pool);
  ASSERT_EQ(first.size(), 2u);
  ASSERT_EQ(second.size(), 2u);
  EXPECT_NE(first[0], second[0]);
  EXPECT_EQ(PlanExtensions::ValidatePlan<LabelPlan>(first[0]), PlanExtensions::ValidatePlan<LabelPlan>(second[0]));
  // A proposal that already carries a reliability is wrapped again: the certainties multiply.
  EXPECT_FLOAT_EQ(CertaintyOf(first[1]), 0.25f);

  pool.Clear();
  EXPECT_EQ(pool.Count(), 0);
  EXPECT_TRUE(Walk(pool).empty());
}

}  // namespace
}  // namespace RulesTest
