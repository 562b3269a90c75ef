#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "app/TimeManager.h"
#include "app/text/GameTextManager.h"
#include "net/models/EntityEfficacyPeriod.h"
#include "net/models/EntityUserCost.h"
#include "net/player/User.h"
#include "platform/DeviceClock.h"
#include "platform/ManualDeviceClock.h"
#include "tests/app/TextTestSupport.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Ostrel::Network::Models;
using Ostrel::Network::User;
using app::TimeManager;
using platform::DateTime;

DateTime At(int hour, int minute, int second = 0) {
  return *DateTime::FromParts(2017, 3, 2, hour, minute, second, 0, platform::DateTimeKind::Utc);
}

class StaminaTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    platform::DeviceClock::Install(std::make_shared<platform::ManualDeviceClock>(At(9, 0), 0));
    TimeManager::Initialize(TimeManager::Mode::Absolute, At(10, 0));
  }

  static void Now(const DateTime& now) { TimeManager::SetTime(now); }

  static void Reading(std::int32_t amount, std::int32_t limit, std::optional<DateTime> rallyAt, std::int32_t rallyTime,
                      std::optional<DateTime> fulledAt) {
    auto cost = std::make_shared<EntityUserCost>();
    cost->amount = amount;
    cost->amount_limit = limit;
    cost->rally_at = rallyAt;
    cost->rally_time = rallyTime;
    cost->fulled_at = fulledAt;
    User::ItemSource<EntityUserCost> source(cost);
    User::RefreshCost(source);
  }
};

TEST_F(StaminaTest, RecoversOnePointPerIntervalUntilFull) {
  Reading(50, 60, At(10, 4), 300, At(10, 49));
  EXPECT_EQ(User::spCommunicationTime(), At(9, 59)) << "the running interval began one interval earlier";
  EXPECT_EQ(User::spCommunicationValue(), 50);

  Now(At(10, 3, 59));
  EXPECT_TRUE(User::RecoverStamina());
  EXPECT_EQ(User::stamina(), 50);
  EXPECT_EQ(User::spRallyAt(), At(10, 4));

  Now(At(10, 4));
  EXPECT_TRUE(User::RecoverStamina());
  EXPECT_EQ(User::stamina(), 51);
  EXPECT_EQ(User::spRallyAt(), At(10, 9));

  // Away for a while: the stamina is right at once, the next-point time catches up by one
  // interval per call.
  Now(At(10, 20));
  const DateTime expected[] = {At(10, 14), At(10, 19), At(10, 24)};
  for (const DateTime& next : expected) {
    EXPECT_TRUE(User::RecoverStamina());
    EXPECT_EQ(User::stamina(), 54);
    EXPECT_EQ(User::spRallyAt(), next);
  }
  EXPECT_TRUE(User::RecoverStamina());
  EXPECT_EQ(User::spRallyAt(), At(10, 24)) << "in the future now: nothing moves";

  Now(At(10, 49));
  EXPECT_FALSE(User::RecoverStamina());
  EXPECT_EQ(User::stamina(), 60);
  EXPECT_FALSE(User::spRallyAt());
  EXPECT_FALSE(User::spFulledAt());
  EXPECT_FALSE(User::RecoverStamina());
  EXPECT_EQ(User::stamina(), 60);
}

TEST_F(StaminaTest, FullTimeFillsToTheLimitButNeverLowers) {
  struct Case {
    std::int32_t amount;
    std::int32_t after;
  };
  for (const Case c : {Case{70, 70}, Case{59, 60}, Case{60, 60}}) {
    Now(At(10, 0));
    Reading(c.amount, 60, At(10, 1), 300, At(10, 2));
    Now(At(10, 2));
    EXPECT_FALSE(User::RecoverStamina());
    EXPECT_EQ(User::stamina(), c.after) << c.amount;
    EXPECT_FALSE(User::spRallyAt());
  }
}

TEST_F(StaminaTest, NothingRecoversWithoutANextPointTime) {
  Now(At(10, 30));
  Reading(20, 60, std::nullopt, 300, std::nullopt);
  EXPECT_EQ(User::spCommunicationTime().ToUniversal(), At(10, 30)) << "the reading is taken now";
  Now(At(23, 0));
  EXPECT_FALSE(User::RecoverStamina());
  EXPECT_EQ(User::stamina(), 20);
}

TEST_F(StaminaTest, NextPointTimeNeverPassesTheFullTime) {
  Reading(5, 10, At(10, 0), 300, At(10, 1, 40));
  EXPECT_TRUE(User::RecoverStamina());
  EXPECT_EQ(User::stamina(), 6);
  EXPECT_EQ(User::spRallyAt(), At(10, 1, 40));
}

TEST_F(StaminaTest, ReachingTheLimitByCountingEndsTheRecovery) {
  Reading(58, 60, At(10, 5), 300, At(10, 15));
  Now(At(10, 10));
  EXPECT_FALSE(User::RecoverStamina()) << "two points counted reach the limit before the full time";
  EXPECT_EQ(User::stamina(), 60);
  EXPECT_FALSE(User::spRallyAt());
  EXPECT_FALSE(User::spFulledAt());
}

TEST_F(StaminaTest, IntervalOfZeroOrLessRecoversNothing) {
  for (std::int32_t interval : {0, -300}) {
    Now(At(10, 0));
    Reading(10, 60, At(10, 0), interval, At(11, 0));
    Now(At(10, 30));
    EXPECT_FALSE(User::RecoverStamina()) << interval;
    EXPECT_EQ(User::stamina(), 10);
    EXPECT_EQ(User::spRallyAt(), At(10, 0));
  }
}

TEST_F(StaminaTest, CountOverAnEndlessGapStaysRepresentable) {
  const auto max = std::numeric_limits<std::int32_t>::max();
  auto first = DateTime(0, platform::DateTimeKind::Utc);
  auto last = DateTime(DateTime::kMaxTicks, platform::DateTimeKind::Utc);
  Reading(max - 47, max, first, 1, last);
  EXPECT_FALSE(User::RecoverStamina());
  EXPECT_EQ(User::stamina(), max);
}

TEST_F(StaminaTest, NewRecordReplacesTheReadingMidRecovery) {
  Reading(50, 60, At(10, 4), 300, At(10, 49));
  Now(At(10, 10));
  User::RecoverStamina();
  EXPECT_EQ(User::stamina(), 52);
  Reading(40, 60, At(10, 12), 300, At(11, 52));
  EXPECT_EQ(User::spCommunicationValue(), 40);
  Now(At(10, 12));
  EXPECT_TRUE(User::RecoverStamina());
  EXPECT_EQ(User::stamina(), 41) << "counted from the new reading";
}

class BoostTextTest : public StaminaTest {
 protected:
  void SetUp() override {
    StaminaTest::SetUp();
    resources = std::make_unique<texttest::TempResources>();
    resources->WriteTables({"m_boost_effect_text", "boost_effect_type_1", "boost_effect_type_3"},
                           {"{0} +{1}% {2}", "EXP", "FC"});
    app::GameTextManager::Instance()->LoadTextDataFromResources(app::GameTextDef::LanguageCode::ja);
    User::SetEfficacyPeriods(std::make_shared<User::EfficacyPeriodMap>());
  }
  void TearDown() override {
    resources.reset();
    StaminaTest::TearDown();
  }

  static void Effect(std::int32_t id, std::int32_t type, float value, std::optional<DateTime> begin,
                     std::optional<DateTime> end) {
    auto e = std::make_shared<EntityEfficacyPeriod>();
    e->id = id;
    e->type = type;
    e->value = value;
    e->begin_at = begin;
    e->end_at = end;
    User::efficacyPeriods()->GetOrAdd(id) = e;
  }

  std::unique_ptr<texttest::TempResources> resources;
};

TEST_F(BoostTextTest, EffectsOfOneTypeAddUpAndKeepTheEarliestEnd) {
  Effect(1, 1, 0.5f, At(9, 0), At(12, 0));
  Effect(2, 1, 0.25f, At(9, 0), At(11, 0));
  EXPECT_EQ(User::GetEfficacyPeriodsText(), "EXP +75% 2017/03/02 11:00\u3000");
}

TEST_F(BoostTextTest, LinesRunHighestFirstThenOpenEndedThenEarliestEnd) {
  Effect(1, 2, 0.25f, At(9, 0), At(11, 30));
  Effect(2, 3, 0.25f, At(9, 0), std::nullopt);
  Effect(3, 1, 0.75f, At(9, 0), At(12, 0));
  Effect(4, 4, 0.25f, At(9, 0), At(11, 0));
  EXPECT_EQ(User::GetEfficacyPeriodsText(),
            "EXP +75% 2017/03/02 12:00\u3000"
            "FC +25% \u3000"
            "boost_effect_type_4 +25% 2017/03/02 11:00\u3000"
            "boost_effect_type_2 +25% 2017/03/02 11:30\u3000");
}

TEST_F(BoostTextTest, ValueThatIsNotANumberGoesLast) {
  Effect(1, 2, std::numeric_limits<float>::quiet_NaN(), At(9, 0), At(11, 0));
  Effect(2, 1, 0.25f, At(9, 0), At(12, 0));
  Effect(3, 3, 0.5f, At(9, 0), std::nullopt);
  Effect(4, 4, 0.25f, At(9, 0), At(11, 0));
  const std::string text = User::GetEfficacyPeriodsText();
  const std::string expected = "FC +50% \u3000boost_effect_type_4 +25% 2017/03/02 11:00\u3000EXP +25% 2017/03/02 12:00\u3000";
  EXPECT_EQ(text.substr(0, expected.size()), expected);
  EXPECT_NE(text.find("boost_effect_type_2"), std::string::npos);
}

TEST_F(BoostTextTest, OpenEndedEffectKeepsItsLineOpenEnded) {
  Effect(1, 3, 0.25f, At(9, 0), std::nullopt);
  Effect(2, 3, 0.25f, At(9, 0), At(11, 0));
  EXPECT_EQ(User::GetEfficacyPeriodsText(), "FC +50% \u3000");
}

TEST_F(BoostTextTest, OnlyRunningEffectsAreListed) {
  EXPECT_EQ(User::GetEfficacyPeriodsText(), "");
  Effect(1, 1, 0.5f, At(10, 30), At(12, 0));
  Effect(2, 3, 0.5f, At(8, 0), At(9, 0));
  EXPECT_EQ(User::GetEfficacyPeriodsText(), "") << "one not begun, one ended";
  Now(At(11, 0));
  EXPECT_EQ(User::GetEfficacyPeriodsText(), "EXP +50% 2017/03/02 12:00\u3000");
}

}  // namespace
