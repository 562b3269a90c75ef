/*
 * Checks the shared device clock with a hand-driven clock in its place, then the arithmetic of
 * DateTime and TimeSpan. Install replaces the clock behind the static readings, and World::Reset
 * brings the system clock back, which the fixture relies on after each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/World.h"
#include "platform/DeviceClock.h"
#include "platform/ManualDeviceClock.h"

namespace platform {
namespace {

class DeviceClockTest : public ::testing::Test {
 protected:
  // Without this an installed manual clock would stay in place for the tests that run later.
  void TearDown() override { engine::World::Reset(); }
};

TEST_F(DeviceClockTest, InstalledClockAndZoneServeEveryReading) {
  const DateTime utc = *DateTime::FromParts(2020, 1, 1, 15, 0, 0, 0, DateTimeKind::Utc);
  // The test keeps its own pointer so that it can advance the clock after installing it. At +540
  // minutes, 15:00 UTC reads as midnight of the next day.
  auto clock = std::make_shared<ManualDeviceClock>(utc, 540);
  DeviceClock::Install(clock);
  EXPECT_EQ(DeviceClock::UtcNow(), utc);
  EXPECT_EQ(DeviceClock::Now(), DateTime::FromParts(2020, 1, 2, 0, 0, 0, 0, DateTimeKind::Local, 540));
  clock->Advance(TimeSpan::FromSeconds(90));
  EXPECT_EQ(DeviceClock::UtcNow() - utc, TimeSpan::FromSeconds(90));
  // A wall-clock reading of unspecified kind is taken as the device's own.
  EXPECT_EQ(DeviceClock::ToUniversal(*DateTime::FromParts(2020, 1, 2, 0, 0, 0)), utc);
  EXPECT_EQ(DeviceClock::ToUniversal(utc), utc);
}

TEST_F(DeviceClockTest, ResetPutsTheSystemClockBack) {
  DeviceClock::Install(std::make_shared<ManualDeviceClock>());
  EXPECT_EQ(DeviceClock::UtcNow(), DateTime::FromUnixSeconds(0));
  engine::World::Reset();
  EXPECT_GT(DeviceClock::UtcNow(), *DateTime::FromParts(2020, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc));
}

TEST(DateTimeArithmeticTest, InstantsSpansAndClamping) {
  const DateTime local = *DateTime::FromParts(2020, 1, 1, 9, 0, 0, 0, DateTimeKind::Local, 540);
  const DateTime utc = *DateTime::FromParts(2020, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc);
  EXPECT_EQ(local - utc, TimeSpan());
  EXPECT_TRUE(local <= utc && utc <= local);  // the same instant ...
  EXPECT_NE(local, utc);                      // ... stored differently
  EXPECT_EQ(local.ToUniversal(), utc);
  EXPECT_EQ(utc.ToOffset(540), local);
  // A tick is 100 ns, so 0.00000005 s is exactly half of one.
  EXPECT_LT(utc, utc.AddSeconds(0.00000005));  // half a tick rounds up
  EXPECT_EQ((utc + TimeSpan::FromHours(25)).Day(), 2);
  EXPECT_EQ((utc - TimeSpan::FromDays(1)).Year(), 2019);
  EXPECT_EQ(DateTime().AddTicks(-1), DateTime());
  // Adding INT64_MAX to the ticks would overflow, so the sum has to stop at the last tick of the
  // calendar.
  EXPECT_EQ(utc.AddTicks(INT64_MAX).Ticks(), DateTime::kMaxTicks);
  EXPECT_EQ(utc.DayOfWeek(), 3);  // a Wednesday
  EXPECT_EQ((utc - DateTime::UnixEpoch()).TotalSeconds(), 1577836800.0);
}

TEST(DateTimeArithmeticTest, SpanComponentsFollowTheSign) {
  const TimeSpan span = -TimeSpan::FromSeconds(90061.25);  // -(1 day 1:01:01.25)
  // The parts are cut toward zero and each carries the sign; rounding down would give -2 days
  // here.
  EXPECT_EQ(span.Days(), -1);
  EXPECT_EQ(span.Hours(), -1);
  EXPECT_EQ(span.Minutes(), -1);
  EXPECT_EQ(span.Seconds(), -1);
  EXPECT_EQ(span.Milliseconds(), -250);
  // A span too long for 64 bits of ticks is held at the largest value.
  EXPECT_EQ(TimeSpan::FromSeconds(1e300).Ticks(), INT64_MAX);
}

}  // namespace
}  // namespace platform
