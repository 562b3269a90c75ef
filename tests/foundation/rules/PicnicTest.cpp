/*
 * Runs the picnic sample from single rules up to whole groups of deciders. A context of weather,
 * mood and money goes into an engine, and the test reads the chosen activity as text. Where rules
 * draw random numbers, Script replaces the source with a fixed list, so the votes can be worked
 * out by hand. The group tests show the difference between a noisy rule that drowns out the others
 * and one that counts as a single voice.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/rules/FlexibleJudge.h"
#include "foundation/rules/IFuzzy.h"
#include "foundation/rules/PlanExtensions.h"
#include "foundation/rules/RuleBaseEngine.h"
#include "foundation/rules/UncertainPlan.h"
#include "foundation/rules/samples/picnic/FairGroup.h"
#include "foundation/rules/samples/picnic/MoneyRule.h"
#include "foundation/rules/samples/picnic/NegativeGroup.h"
#include "foundation/rules/samples/picnic/NoisyGroup.h"
#include "foundation/rules/samples/picnic/NormalMan.h"
#include "foundation/rules/samples/picnic/PicnicPlan.h"
#include "foundation/rules/samples/picnic/PoorMan.h"
#include "foundation/rules/samples/picnic/RandomRule.h"

namespace {

using namespace RuleBaseSystem;
using namespace RuleBaseSystem::Samples::Picnic;

std::shared_ptr<PicnicContext> Day(Weather weather, Mood mood, int money) {
  return std::make_shared<PicnicContext>(weather, mood, money);
}

// Turns a missing decision into text, so a failing test prints it instead of dereferencing null.
std::string Decision(const std::shared_ptr<PicnicPlan>& plan) { return plan ? plan->ToString() : "<none>"; }

// Plays back the given draws in order, then starts over.
RandomSource Script(std::vector<double> draws) {
  // The position is shared, so copies of the source go on through one script instead of each
  // starting over. The list must not be empty, because its size is the divisor below.
  auto at = std::make_shared<std::size_t>(0);
  return [draws, at] { return draws[(*at)++ % draws.size()]; };
}

struct DayCase {
  Weather weather;
  Mood mood;
  int money;
  const char* normalMan;
  const char* poorMan;
};

class PicnicDayTest : public ::testing::TestWithParam<DayCase> {};

TEST_P(PicnicDayTest, NormalManFollowsTheMajorityAndPoorManOnlyHisMoney) {
  const DayCase& day = GetParam();
  // Each decider gets a context of its own, so none can affect the next.
  NormalMan normal(Day(day.weather, day.mood, day.money));
  EXPECT_EQ(Decision(normal.Execute()), day.normalMan);
  PoorMan poor(Day(day.weather, day.mood, day.money));
  EXPECT_EQ(Decision(poor.Execute()), day.poorMan);
  NegativeGroup negative(Day(day.weather, day.mood, day.money));
  EXPECT_EQ(Decision(negative.Execute()), "StayHome");
}

// The rows with 999 and 1000 differ in money alone, and that flips both men. Rainy, Bad, 5000
// separates them: money is enough for the poor man but not for the normal one.
INSTANTIATE_TEST_SUITE_P(
    Days, PicnicDayTest,
    ::testing::Values(DayCase{Weather::Sunny, Mood::Bad, 2000, "GoPicnic", "GoPicnic"},
                      DayCase{Weather::Sunny, Mood::Good, 10, "GoPicnic", "StayHome"},
                      DayCase{Weather::Sunny, Mood::Good, 5000, "GoPicnic", "GoPicnic"},
                      DayCase{Weather::Cloudy, Mood::Normal, 999, "StayHome", "StayHome"},
                      DayCase{Weather::Cloudy, Mood::Normal, 1000, "GoPicnic", "GoPicnic"},
                      DayCase{Weather::Rainy, Mood::Good, 1000, "GoPicnic", "GoPicnic"},
                      DayCase{Weather::Rainy, Mood::Bad, 5000, "StayHome", "GoPicnic"},
                      DayCase{Weather::Sunny, Mood::Bad, 0, "StayHome", "StayHome"}));

TEST(PicnicRuleTest, MoneyRuleGoesFromExactlyOneThousand) {
  MoneyRule rule;
  const auto at = [&rule](int money) {
    // Rain and bad mood stay fixed, so only the money can change the answer. The at call throws if
    // the rule proposes nothing, and ValidatePlan gives the plan back as a PicnicPlan.
    return PlanExtensions::ValidatePlan<PicnicPlan>(rule.Evaluate(Day(Weather::Rainy, Mood::Bad, money)).at(0));
  };
  EXPECT_EQ(Decision(at(1000)), "GoPicnic");
  EXPECT_EQ(Decision(at(999)), "StayHome");
}

TEST(PicnicRuleTest, RulesNeedAContext) {
  // Building the engine without a context is allowed; the error comes at Execute. The engine stays
  // usable, as the call with a context shows.
  NormalMan engine(nullptr);
  EXPECT_THROW(engine.Execute(), std::invalid_argument);
  EXPECT_EQ(Decision(engine.Execute(Day(Weather::Sunny, Mood::Good, 1000))), "GoPicnic");
}

TEST(PicnicRuleTest, DecisionsFollowTheContextBetweenCalls) {
  auto day = Day(Weather::Sunny, Mood::Good, 2000);
  PoorMan poor(day);
  EXPECT_EQ(Decision(poor.Execute()), "GoPicnic");
  // The engine holds the same context object, so the change counts at the next Execute without
  // building a new engine.
  day->SetMoney(500);
  EXPECT_EQ(Decision(poor.Execute()), "StayHome");
}

TEST(PicnicGroupTest, NoisyGroupAlwaysGoes) {
  // Even when every coin tosser stays home.
  NoisyGroup allStay(Day(Weather::Rainy, Mood::Bad, 0), Script({0.0}));
  EXPECT_EQ(Decision(allStay.Execute()), "GoPicnic");
  // Without a script the draws may differ between calls, so the decision is checked several times.
  NoisyGroup clockSeeded(Day(Weather::Rainy, Mood::Bad, 0));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Decision(clockSeeded.Execute()), "GoPicnic");
}

struct FairCase {
  int goVotes;  // of the ten coin tossers, the first ones
  const char* decision;
};

class FairGroupTest : public ::testing::TestWithParam<FairCase> {};

TEST_P(FairGroupTest, TheNoisyRuleCountsOnceAmongElevenVoices) {
  std::vector<double> draws;
  // A draw of exactly 0.5 is not below 0.5, so it goes.
  for (int i = 0; i < FairGroup::kNormalMen; ++i) draws.push_back(i < GetParam().goVotes ? 0.5 : 0.49);
  // The script holds one draw for each coin tosser, so the first goVotes of them go and the others
  // stay.
  FairGroup group(Day(Weather::Sunny, Mood::Good, 5000), Script(draws));
  EXPECT_EQ(Decision(group.Execute()), GetParam().decision);
}

// The noisy rule adds one voice for going. With 4 go votes it is 5 against 6 and the group stays;
// with 5 it is 6 against 5 and it goes. Eleven voices cannot tie between two choices.
INSTANTIATE_TEST_SUITE_P(Votes, FairGroupTest,
                         ::testing::Values(FairCase{0, "StayHome"}, FairCase{4, "StayHome"}, FairCase{5, "GoPicnic"},
                                           FairCase{6, "GoPicnic"}, FairCase{10, "GoPicnic"}),
                         [](const auto& info) { return std::to_string(info.param.goVotes) + "Go"; });

TEST(PicnicGroupTest, FairGroupRedrawsOnEveryExecute) {
  // First call: four go; second call: five go.
  std::vector<double> draws;
  // One Execute uses up ten draws, so these belong to the first call and the next ten to the
  // second. A group that kept its old draws would answer StayHome twice.
  for (int i = 0; i < 10; ++i) draws.push_back(i < 4 ? 0.9 : 0.1);
  for (int i = 0; i < 10; ++i) draws.push_back(i < 5 ? 0.9 : 0.1);
  FairGroup group(Day(Weather::Sunny, Mood::Good, 5000), Script(draws));
  EXPECT_EQ(Decision(group.Execute()), "StayHome");
  EXPECT_EQ(Decision(group.Execute()), "GoPicnic");
}

TEST(PicnicRuleTest, RandomRuleProposesBothWithDrawnReliabilities) {
  // The first draw becomes the certainty of going, the second that of staying.
  auto rule = std::make_shared<RandomRule>(Script({0.25, 0.75}));
  const auto plans = rule->Evaluate(Day(Weather::Sunny, Mood::Good, 0));
  ASSERT_EQ(plans.size(), 2u);
  EXPECT_EQ(Decision(PlanExtensions::ValidatePlan<PicnicPlan>(plans[0])), "GoPicnic");
  // The cast to a reference throws if the plan carries no certainty, so a plain plan would fail
  // the test here.
  EXPECT_FLOAT_EQ(dynamic_cast<const IFuzzy&>(*plans[0]).certainty(), 0.25f);
  EXPECT_EQ(Decision(PlanExtensions::ValidatePlan<PicnicPlan>(plans[1])), "StayHome");
  EXPECT_FLOAT_EQ(dynamic_cast<const IFuzzy&>(*plans[1]).certainty(), 0.75f);

  RuleBaseEngine<PicnicContext, PicnicPlan, RuleBase<PicnicContext>, PlanPool<PicnicContext>, FlexibleJudge> engine(
      Day(Weather::Sunny, Mood::Good, 0));
  engine.RuleBase()->AddRule(rule);
  // The direct Evaluate used both draws, so the script has started over and the engine sees 0.25
  // and 0.75 again. Staying has the larger sum and wins.
  EXPECT_EQ(Decision(engine.Execute()), "StayHome");
}

TEST(PicnicPlanTest, EqualsByActivityAndPrintsItsName) {
  const PicnicPlan go(Activity::GoPicnic);
  const PicnicPlan alsoGo(Activity::GoPicnic);
  const PicnicPlan stay(Activity::StayHome);
  // Two separate objects are equal when their activity is the same.
  EXPECT_TRUE(go.Equals(&alsoGo));
  EXPECT_FALSE(go.Equals(&stay));
  // Comparing with null gives false and does not fail.
  EXPECT_FALSE(go.Equals(nullptr));
  EXPECT_EQ(go.ToString(), "GoPicnic");
  EXPECT_EQ(stay.ToString(), "StayHome");
  const auto wrapped = std::make_shared<UncertainPlan>(std::make_shared<PicnicPlan>(Activity::StayHome), 0.5f);
  // The wrapper prints the text of the plan inside it, followed by the certainty it was given.
  EXPECT_EQ(wrapped->ToString(), "UncertainPlan plan=StayHome, reliability=0.5");
}

}  // namespace
