/*
 * Checks the filters that thin out a list of plans before a choice is made. Plans are built from
 * scores, passed through a filter and turned back into scores, so the expected values can be read
 * as numbers. Filtering yields a lazy sequence, so predicates run when Scores or ToVector walks
 * it. The threshold filters come as a class that keeps what lies below a limit and as static
 * shortcuts, one for each kind of comparison.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "foundation/rules/FloatThreasholdPlanFilter.h"
#include "foundation/rules/FunctorPlanFilter.h"
#include "foundation/rules/IntThreasholdPlanFilter.h"
#include "foundation/rules/PlanFilter.h"
#include "foundation/rules/PlanFilterExtensions.h"
#include "foundation/rules/ThreasholdPlanFilter.h"
#include "tests/foundation/rules/RulesTestSupport.h"

namespace RulesTest {
namespace {

using Plans = std::vector<std::shared_ptr<LabelPlan>>;

// Walks the whole sequence, so calling this is what makes a lazy filter run.
std::vector<int> Scores(const Common::Sequence<std::shared_ptr<LabelPlan>>& plans) {
  std::vector<int> out;
  for (const auto& plan : plans) out.push_back(plan->score);
  return out;
}

Plans ScoredPlans(std::initializer_list<int> scores) {
  Plans plans;
  for (int score : scores) plans.push_back(L("P", score));
  return plans;
}

TEST(PlanFilterTest, TheBaseFilterKeepsEveryPlanInOrder) {
  const Plans plans = ScoredPlans({3, 1, 2});
  PlanFilter<LabelPlan> filter;
  const auto kept = PlanFilterExtensions::FilterBy(plans, filter).ToVector();
  // Shared pointers compare by address, so this demands the same plan objects and not just equal
  // scores.
  EXPECT_EQ(kept, plans);
}

TEST(PlanFilterTest, FunctorFilterIsLazyAndKeepsWhatThePredicateAccepts) {
  int calls = 0;
  auto filter = std::make_shared<FunctorPlanFilter<LabelPlan>>([&calls](const std::shared_ptr<LabelPlan>& plan) {
    ++calls;
    return plan->score % 2 == 0;
  });
  auto kept = PlanFilterExtensions::FilterBy(ScoredPlans({1, 2, 3, 4}), filter);
  // Still 0, because FilterBy has only set up the walk; the first Scores call asks once for each
  // of the four plans.
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Scores(kept), (std::vector<int>{2, 4}));
  EXPECT_EQ(calls, 4);
  // A new walk asks again.
  EXPECT_EQ(Scores(kept), (std::vector<int>{2, 4}));
  EXPECT_EQ(calls, 8);

  // An empty predicate is refused when the filter is built, not at the first walk.
  EXPECT_THROW(FunctorPlanFilter<LabelPlan>(nullptr), std::invalid_argument);
}

TEST(PlanFilterTest, TheFilteredSequenceKeepsASharedFilterAlive) {
  Common::Sequence<std::shared_ptr<LabelPlan>> kept;
  {
    auto filter = std::make_shared<FunctorPlanFilter<LabelPlan>>(
        [](const std::shared_ptr<LabelPlan>& plan) { return plan->score > 1; });
    // Both the filter variable and the temporary plan list are gone before the first walk below,
    // so the sequence itself must keep what it needs.
    kept = filter->Filter(ScoredPlans({1, 2, 3}));
  }
  EXPECT_EQ(Scores(kept), (std::vector<int>{2, 3}));
}

TEST(ThreasholdPlanFilterTest, KeepsPlansThatCompareBelowTheThreshold) {
  IntThreasholdPlanFilter<LabelPlan> ints(10);
  EXPECT_EQ(ints.threashold(), 10);
  // The limit itself is dropped, since 10 is not below 10.
  EXPECT_EQ(Scores(ints.Filter(ScoredPlans({5, 10, 15}))), (std::vector<int>{5}));

  FloatThreasholdPlanFilter<LabelPlan> floats(10.5f);
  // The fraction counts: if the limit were cut to 10, the plan with score 10 would be dropped too.
  EXPECT_EQ(Scores(floats.Filter(ScoredPlans({5, 10, 15, 11}))), (std::vector<int>{5, 10}));

  // The one-parameter form compares with a plan.
  ThreasholdPlanFilter<LabelPlan> byPlan(L("limit", 7));
  // The plan with score 7 ties with the limit and is dropped, and the rest keep their order.
  EXPECT_EQ(Scores(byPlan.Filter(ScoredPlans({9, 6, 7, 2}))), (std::vector<int>{6, 2}));

  // Proposals that are none are never kept.
  EXPECT_EQ(Scores(ints.Filter(Plans{nullptr, L("P", 1)})), (std::vector<int>{1}));
}

struct ShortcutCase {
  const char* name;
  // Points to one of the static shortcuts, so a single test body can run them all.
  std::shared_ptr<FunctorPlanFilter<LabelPlan>> (*make)(const int&);
  std::vector<int> kept;
};

class ThreasholdShortcutTest : public ::testing::TestWithParam<ShortcutCase> {};

TEST_P(ThreasholdShortcutTest, BuildsAPredicateFilterForItsComparison) {
  const auto filter = GetParam().make(10);
  ASSERT_NE(filter, nullptr);
  // The score 10 appears twice in the input, which shows that equal plans are kept or dropped one
  // by one and are not merged.
  EXPECT_EQ(Scores(filter->Filter(ScoredPlans({5, 10, 15, 10, 20}))), GetParam().kept);
}

using IntFilter = ThreasholdPlanFilter<LabelPlan, int>;

INSTANTIATE_TEST_SUITE_P(
    Comparisons, ThreasholdShortcutTest,
    ::testing::Values(ShortcutCase{"Equals", &IntFilter::Equals, {10, 10}},
                      ShortcutCase{"GreaterThan", &IntFilter::GreaterThan, {15, 20}},
                      ShortcutCase{"GreaterThanOrEquals", &IntFilter::GreaterThanOrEquals, {10, 15, 10, 20}},
                      ShortcutCase{"LessThan", &IntFilter::LessThan, {5}},
                      ShortcutCase{"LessThanOrEquals", &IntFilter::LessThanOrEquals, {5, 10, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ThreasholdPlanFilterTest, ShortcutsWithAPlanThreshold) {
  // Here the limit is a plan, and a tie is kept: 3 passes along with 5.
  const auto filter = ThreasholdPlanFilter<LabelPlan>::GreaterThanOrEquals(L("limit", 3));
  EXPECT_EQ(Scores(filter->Filter(ScoredPlans({1, 3, 5}))), (std::vector<int>{3, 5}));
  // Every plan is above a threshold that is none.
  const auto none = ThreasholdPlanFilter<LabelPlan>::GreaterThan(nullptr);
  EXPECT_EQ(Scores(none->Filter(ScoredPlans({1, 3}))), (std::vector<int>{1, 3}));
}

}  // namespace
}  // namespace RulesTest
