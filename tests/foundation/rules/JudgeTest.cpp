/*
 * Checks how a judge picks one plan from many proposals. MajorityJudge counts equal plans,
 * FlexibleJudge adds up their certainties, and both return the first proposal of the winning
 * group. The last test runs whole engines with two kinds of pool, to show that the pool decides
 * how much a rule weighs when it proposes many times.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/rules/FlexibleJudge.h"
#include "foundation/rules/MajorityJudge.h"
#include "foundation/rules/NormalizedPlanPool.h"
#include "foundation/rules/PlanPool.h"
#include "foundation/rules/RuleBaseEngine.h"
#include "tests/foundation/rules/RulesTestSupport.h"

namespace RulesTest {
namespace {

// Fresh, distinct plan objects for a string of labels ("ABBA").
std::vector<PlanPtr> Proposals(const std::string& labels) {
  std::vector<PlanPtr> plans;
  for (char label : labels) plans.push_back(L(std::string(1, label)));
  return plans;
}

struct MajorityCase {
  std::string proposals;
  // Position in proposals of the object that must come back. The plans are distinct objects, so
  // the test can tell the first A from a later one.
  int expectedIndex;
};

class MajorityJudgeTest : public ::testing::TestWithParam<MajorityCase> {};

TEST_P(MajorityJudgeTest, ChoosesTheFirstProposalOfTheLargestGroup) {
  const auto plans = Proposals(GetParam().proposals);
  MajorityJudge judge;
  EXPECT_EQ(judge.Execute(plans), plans[GetParam().expectedIndex]);
}

// In ABBAB, B has three votes and first stands at 1. In ABBA the groups tie at two and the one
// seen first wins, at 0. In ABCCB, B and C tie at two and B was seen first, at 1.
INSTANTIATE_TEST_SUITE_P(Votes, MajorityJudgeTest,
                         ::testing::Values(MajorityCase{"ABBAB", 1}, MajorityCase{"ABBA", 0},
                                           MajorityCase{"A", 0}, MajorityCase{"ABC", 0},
                                           MajorityCase{"ABCCB", 1}, MajorityCase{"CABBAA", 1}));

TEST(MajorityJudgeEdgeTest, EmptyGivesNoneAndNoneProposalsFormOneGroup) {
  MajorityJudge judge;
  EXPECT_EQ(judge.Execute({}), nullptr);

  const auto a = L("A");
  // The null here is a winner with two votes against one, unlike the null for an empty list above.
  EXPECT_EQ(judge.Execute({a, nullptr, nullptr}), nullptr);
  EXPECT_EQ(judge.Execute({nullptr, a, a}), a);
}

TEST(FlexibleJudgeTest, SumsCertaintiesAndKeepsTheFirstWrapper) {
  FlexibleJudge judge;
  const auto a1 = U(L("A"), 0.3f);
  const auto b = U(L("B"), 0.5f);
  const auto a2 = U(L("A"), 0.3f);
  // A collects 0.3 + 0.3 = 0.6 against 0.5, although B has the highest single certainty. The
  // result is the wrapper a1, not the plan inside it.
  EXPECT_EQ(judge.Execute({a1, b, a2}), a1);

  const auto b2 = U(L("B"), 0.2f);
  // The extra 0.2 lifts B to 0.7 against 0.6, and its first wrapper is returned.
  EXPECT_EQ(judge.Execute({a1, b, a2, b2}), b);

  // Plain plans weigh 1 each, exactly as with the majority judge.
  for (const std::string labels : {"ABBAB", "ABBA", "CABBAA"}) {
    const auto plans = Proposals(labels);
    EXPECT_EQ(judge.Execute(plans), MajorityJudge().Execute(plans)) << labels;
  }
  EXPECT_EQ(judge.Execute({}), nullptr);
}

TEST(FlexibleJudgeTest, NoneProposalsWeighOneEach) {
  FlexibleJudge judge;
  // A null proposal weighs 1 and so beats a certainty of 0.9.
  EXPECT_EQ(judge.Execute({U(L("A"), 0.9f), nullptr}), nullptr);
  const auto a = U(L("A"), 0.6f);
  // Together the two proposals for A reach 1.2 and beat the single null.
  EXPECT_EQ(judge.Execute({nullptr, a, U(L("A"), 0.6f)}), a);
}

TEST(FlexibleJudgeTest, AnExactTieGoesToTheEarlierGroup) {
  FlexibleJudge judge;
  // The values 0.5 and 0.25 are exact in binary, so 0.25 + 0.25 equals 0.5 and rounding cannot
  // break the tie.
  const auto b = U(L("B"), 0.5f);
  const auto a = U(L("A"), 0.25f);
  EXPECT_EQ(judge.Execute({b, a, U(L("A"), 0.25f)}), b);
}

// Ten single-plan rules voting four times A and six times B, and one rule proposing A a hundred
// times.
template <class Engine>
void AddCrowd(Engine& engine) {
  for (int i = 0; i < 10; ++i) engine.RuleBase()->AddRule(std::make_shared<SingleRule>(L(i < 4 ? "A" : "B")));
  std::vector<std::shared_ptr<LabelPlan>> hundred;
  for (int i = 0; i < 100; ++i) hundred.push_back(L("A"));
  engine.AddRule(std::make_shared<FixedRule>(hundred));
}

TEST(NormalizedPlanPoolTest, ARuleThatProposesAHundredTimesStillVotesOnce) {
  RuleBaseEngine<TestContext, LabelPlan, RuleBase<TestContext>, NormalizedPlanPool<TestContext>, FlexibleJudge>
      fair(std::make_shared<TestContext>());
  AddCrowd(fair);
  // The hundred proposals together count as one vote, so A has 4 + 1 = 5 against 6 for B.
  EXPECT_EQ(LabelOf(fair.Execute()), "B");

  // With a plain pool the hundred proposals carry the day.
  RuleBaseEngine<TestContext, LabelPlan, RuleBase<TestContext>, PlanPool<TestContext>, FlexibleJudge> loud(
      std::make_shared<TestContext>());
  AddCrowd(loud);
  // Here each proposal weighs 1, so A has 4 + 100 = 104 against 6.
  EXPECT_EQ(LabelOf(loud.Execute()), "A");
}

}  // namespace
}  // namespace RulesTest
