/*
 * These tests fix the clock through DeviceClock and check how FDate words the time since a date
 * and the time until one. Each expected string depends on the installed ManualDeviceClock, so
 * SetUp has to run before a date is compared. Past and future queries go through the text and
 * DateTime overloads, and past ones through raw ticks too, which must all agree. Text that cannot
 * be parsed gives an empty optional rather than a default wording.
 */
#include "sequencer/FDate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/DeviceClock.h"
#include "platform/ManualDeviceClock.h"
#include "platform/text/DateTimeFormat.h"
#include "tests/support/EngineTest.h"

namespace {

using platform::DateTime;
using platform::TimeSpan;
using sequencer::FDate;

// The device stands at 2019-04-01 15:00:00 on a clock nine hours ahead of UTC.
class FDateTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // 06:00 UTC plus 9 * 60 = 540 minutes is the 15:00 that LocalNow returns, so the two must be
    // changed together.
    platform::DeviceClock::Install(
        std::make_shared<platform::ManualDeviceClock>(*DateTime::FromParts(2019, 4, 1, 6, 0, 0, 0, platform::DateTimeKind::Utc), 9 * 60));
  }
  static DateTime LocalNow() { return *DateTime::FromParts(2019, 4, 1, 15, 0, 0); }
  static std::string Text(const DateTime& date) { return *platform::text::FormatDateTime(date, "yyyy-MM-dd HH:mm:ss"); }
  static TimeSpan Minutes(std::int64_t m) { return TimeSpan(m * TimeSpan::kTicksPerMinute); }
};

TEST_F(FDateTest, TimeSinceADateByItsLargestWholeUnit) {
  struct Case {
    std::int64_t minutesAgo;
    const char* text;
  };
  // Units are cut, not rounded: 23 * 60 + 59 = 1439 minutes still reads as 23 hours. Future dates
  // read as now, and the day count stops at 999.
  const Case cases[] = {
      {0, "現在"},
      {-5, "現在"},
      {59, "59分前"},
      {60, "1時間前"},
      {23 * 60 + 59, "23時間前"},
      {24 * 60, "1日前"},
      {(998 * 24 + 23) * 60, "998日前"},
      {999 * 24 * 60, "999日前"},
      {5000 * 24 * 60, "999日前"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.minutesAgo);
    const DateTime date = LocalNow() - Minutes(c.minutesAgo);
    EXPECT_EQ(FDate::PassedTimeFromDate(Text(date)), c.text);
    EXPECT_EQ(FDate::PassedTimeFromDate(date), c.text);
    EXPECT_EQ(FDate::PassedTimeFromDate(date.Ticks()), c.text);
  }
  // Under a minute ago is not yet a minute.
  EXPECT_EQ(FDate::PassedTimeFromDate(LocalNow().AddSeconds(-30)), "0分前");
}

TEST_F(FDateTest, NoDateIsNow) {
  EXPECT_EQ(FDate::PassedTimeFromDate(""), "現在");
  EXPECT_EQ(FDate::PassedTimeFromDate(std::int64_t{0}), "現在");
  EXPECT_EQ(FDate::PassedTimeFromDate(std::int64_t{-1}), "現在");
  EXPECT_EQ(FDate::RamainingTimeFromDate(""), "終了");
}

TEST_F(FDateTest, TimeLeftUntilADateAndANegativeCountOncePast) {
  struct Case {
    std::int64_t minutesAhead;
    const char* text;
  };
  // Only positive spans move up to hours or days; 90 minutes past the date stays "-90分" instead of
  // becoming an hour count.
  const Case cases[] = {
      {25 * 60, "1日"}, {90, "1時間"}, {59, "59分"}, {0, "0分"}, {-5, "-5分"}, {-90, "-90分"}, {999 * 24 * 60, "999日"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.minutesAhead);
    const DateTime date = LocalNow() + Minutes(c.minutesAhead);
    EXPECT_EQ(FDate::RamainingTimeFromDate(Text(date)), c.text);
    EXPECT_EQ(FDate::RamainingTimeFromDate(date), c.text);
  }
}

TEST_F(FDateTest, OnlyTheExactDateFormIsRead) {
  EXPECT_EQ(FDate::Parse("2019-04-01 15:00:00"), DateTime::FromParts(2019, 4, 1, 15, 0, 0));
  for (const char* bad : {"2019/04/01 15:00:00", "2019-04-01T15:00:00", "2019-04-01 15:00", " 2019-04-01 15:00:00",
                          "2019-04-01 15:00:00Z", "2019-02-30 00:00:00", "2019-04-01 24:00:00", "2019-4-01 15:00:00",
                          "0000-01-01 00:00:00", "２０19-04-01 15:00:00", "yyyy-MM-dd HH:mm:ss"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(FDate::Parse(bad).has_value());
    EXPECT_FALSE(FDate::PassedTimeFromDate(std::string_view(bad)).has_value());
    EXPECT_FALSE(FDate::RamainingTimeFromDate(std::string_view(bad)).has_value());
  }
}

TEST_F(FDateTest, TheWallClockOfTheDeviceIsWhatCounts) {
  // The same text read on a device nine hours behind: nine hours later on its wall clock.
  platform::DeviceClock::Install(
      std::make_shared<platform::ManualDeviceClock>(*DateTime::FromParts(2019, 4, 2, 0, 0, 0, 0, platform::DateTimeKind::Utc), 0));
  // The text carries no zone, so it is compared with the wall clock alone: midnight less 15:00 is
  // nine hours.
  EXPECT_EQ(FDate::PassedTimeFromDate("2019-04-01 15:00:00"), "9時間前");
}

}  // namespace
