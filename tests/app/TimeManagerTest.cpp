/*
 * Checks how TimeManager works out the current time from the device clock, from a server time or
 * from a fixed time. Each test runs on a device clock that starts at 03:00 UTC and moves only
 * through Advance(), so the expected times are exact. The manager is static and shared by the
 * tests, which is why the fixture resets the world before and after each of them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "app/TimeManager.h"
#include "engine/World.h"
#include "platform/DeviceClock.h"
#include "platform/ManualDeviceClock.h"

namespace {

using app::TimeManager;
using Mode = TimeManager::Mode;
using platform::DateTime;
using platform::DateTimeKind;
using platform::TimeSpan;

// FromParts returns an optional that is unwrapped unchecked, so pass only dates that exist.
DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
  return *DateTime::FromParts(y, mo, d, h, mi, s, 0, DateTimeKind::Utc);
}

class TimeManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::World::Reset();
    // The offset is in minutes, 540 being nine hours. The fixture keeps a shared pointer so that a
    // test can move the very clock that is installed.
    device = std::make_shared<platform::ManualDeviceClock>(Utc(2020, 6, 1, 3), 540);  // Japan, 12:00 local
    platform::DeviceClock::Install(device);
  }
  void TearDown() override { engine::World::Reset(); }

  std::shared_ptr<platform::ManualDeviceClock> device;
};

TEST_F(TimeManagerTest, StartsOnTheDeviceClock) {
  // The time can be read before Initialize(); the mode is then Local.
  EXPECT_FALSE(TimeManager::IsInitialized());
  EXPECT_EQ(TimeManager::GetMode(), Mode::Local);
  EXPECT_EQ(TimeManager::UtcNow(), Utc(2020, 6, 1, 3));
  EXPECT_EQ(TimeManager::Now(), DateTime::FromParts(2020, 6, 1, 12, 0, 0, 0, DateTimeKind::Local, 540));
  TimeManager::Initialize();
  EXPECT_TRUE(TimeManager::IsInitialized());
  device->Advance(TimeSpan::FromSeconds(5));
  EXPECT_EQ(TimeManager::ElapsedTime(), TimeSpan::FromSeconds(5));
}

// A reply 10 minutes ahead of the device on a request that took 2 s: the server time plus
// half the request's time, advanced by the device clock from then on.
TEST_F(TimeManagerTest, TheServerClockHeaderSetsRelativeTime) {
  // 03:10:00 plus 1 s gives 03:10:01 while the device stands at 03:00:00, so the manager runs 10
  // min 1 s ahead of it.
  TimeManager::Initialize(Mode::Relative, "2020-06-01T03:10:00Z", 2.0 * 0.5);
  EXPECT_EQ(TimeManager::GetMode(), Mode::Relative);
  EXPECT_EQ(TimeManager::UtcNow(), Utc(2020, 6, 1, 3, 10, 1));
  device->Advance(TimeSpan::FromMinutes(30));
  EXPECT_EQ(TimeManager::UtcNow(), Utc(2020, 6, 1, 3, 40, 1));
  EXPECT_EQ(TimeManager::Now(), DateTime::FromParts(2020, 6, 1, 12, 40, 1, 0, DateTimeKind::Local, 540));
  // Elapsed time counts what the device clock has moved since the start; the 10 minute jump to
  // server time is not part of it.
  EXPECT_EQ(TimeManager::ElapsedTime(), TimeSpan::FromMinutes(30));
}

TEST_F(TimeManagerTest, HeaderTextsWithoutAZoneAreTheDevicesWallClock) {
  // 12:10 on a wall clock 540 minutes ahead is 03:10 UTC. The second text names its zone and gives
  // the same instant.
  TimeManager::Initialize(Mode::Relative, "2020-06-01 12:10:00");
  EXPECT_EQ(TimeManager::UtcNow(), Utc(2020, 6, 1, 3, 10));
  TimeManager::Initialize(Mode::Relative, "2020-06-01T12:10:00+09:00");
  EXPECT_EQ(TimeManager::UtcNow(), Utc(2020, 6, 1, 3, 10));
}

// The header is read in one fixed form: texts in a culture's own forms do not parse, and leave
// the clock on device time (Relative with no offset).
TEST_F(TimeManagerTest, AnUnparsableHeaderLeavesTheDeviceTime) {
  for (const char* header : {"", "garbage", "06/01/2020 03:10:00", "2020/06/01 03:10:00",
                             "Mon, 01 Jun 2020 03:10:00 GMT", "2020-06-01T25:00:00"}) {
    TimeManager::Initialize(Mode::Relative, "2020-06-01T05:00:00Z");  // some earlier server time
    // The 30 s must not be added either: a header that fails to parse discards both the earlier
    // offset and the seconds passed with it.
    TimeManager::Initialize(Mode::Relative, header, 30.0);
    EXPECT_EQ(TimeManager::GetMode(), Mode::Relative) << header;
    EXPECT_EQ(TimeManager::UtcNow(), device->UtcNow()) << header;
  }
  EXPECT_EQ(TimeManager::TryParseOrDefault("garbage"), DateTime());
  EXPECT_EQ(TimeManager::TryParseOrDefault(""), DateTime());
}

TEST_F(TimeManagerTest, BootTimeIsFixedOnce) {
  TimeManager::Initialize();
  device->Advance(TimeSpan::FromHours(1));
  // This call comes one hour after the first and must not restart the count, or the elapsed time
  // below would be zero.
  TimeManager::Initialize(Mode::Relative, "2020-06-01T04:00:00Z");
  EXPECT_EQ(TimeManager::ElapsedTime(), TimeSpan::FromHours(1));
  TimeManager::Initialize(Mode::Local);
  EXPECT_EQ(TimeManager::UtcNow(), device->UtcNow());
}

TEST_F(TimeManagerTest, AbsoluteTimeStandsStill) {
  TimeManager::Initialize(Mode::Absolute, Utc(2021, 1, 1));
  const DateTime first = TimeManager::Now();
  device->Advance(TimeSpan::FromHours(3));
  EXPECT_EQ(TimeManager::Now(), first);
  EXPECT_EQ(TimeManager::UtcNow(), Utc(2021, 1, 1));
  EXPECT_EQ(first, DateTime::FromParts(2021, 1, 1, 9, 0, 0, 0, DateTimeKind::Local, 540));

  // 09:00 local on 2 January is midnight UTC, so a local time is converted before it is stored.
  TimeManager::SetTime(*DateTime::FromParts(2021, 1, 2, 9, 0, 0, 0, DateTimeKind::Local, 540));
  EXPECT_EQ(TimeManager::UtcNow(), Utc(2021, 1, 2));
  // Text that does not parse leaves the fixed time as it was, whereas Initialize() with a bad
  // header falls back to device time.
  TimeManager::SetTime("not a date");
  EXPECT_EQ(TimeManager::UtcNow(), Utc(2021, 1, 2));
  TimeManager::SetTime("2021-01-03T00:00:00Z");
  EXPECT_EQ(TimeManager::UtcNow(), Utc(2021, 1, 3));
  TimeManager::SetMode(Mode::Local);
  EXPECT_EQ(TimeManager::UtcNow(), device->UtcNow());
}

// With a begin, the time must lie strictly after it and strictly before the end. With an end
// alone, the end itself still counts as inside. A period with no bounds at all is always open.
TEST_F(TimeManagerTest, PeriodsExcludeTheBeginAndTheEndUnlessTheEndStandsAlone) {
  const DateTime begin = Utc(2021, 1, 1);
  const DateTime end = Utc(2021, 1, 31);
  // Freezes the manager at the given instant, so a bound can be hit exactly.
  auto at = [](const DateTime& t) { TimeManager::Initialize(Mode::Absolute, t); };
  at(end);
  EXPECT_TRUE(TimeManager::CheckInPeriod(std::nullopt, end));
  EXPECT_FALSE(TimeManager::CheckInPeriod(begin, end));
  at(begin);
  EXPECT_FALSE(TimeManager::CheckInPeriod(begin, end));
  EXPECT_FALSE(TimeManager::CheckInPeriod(begin, std::nullopt));
  at(Utc(2021, 1, 15));
  EXPECT_TRUE(TimeManager::CheckInPeriod(begin, end));
  EXPECT_TRUE(TimeManager::CheckInPeriod(begin, std::nullopt));
  EXPECT_TRUE(TimeManager::CheckInPeriod(std::nullopt, std::nullopt));
  at(Utc(2021, 2, 1));
  EXPECT_FALSE(TimeManager::CheckInPeriod(std::nullopt, end));
  // Bounds in local time compare as the instants they are.
  at(Utc(2021, 1, 1, 1));
  // 10:00 at nine hours ahead is 01:00 UTC, the frozen instant itself, and an end without a begin
  // includes it.
  EXPECT_TRUE(
      TimeManager::CheckInPeriod(std::nullopt, DateTime::FromParts(2021, 1, 1, 10, 0, 0, 0, DateTimeKind::Local, 540)));
}

TEST_F(TimeManagerTest, AnUndefinedModeIsAProgrammingError) {
  // SetMode() accepts the value without complaint; the error comes with the first read of the
  // time.
  TimeManager::SetMode(static_cast<Mode>(7));
  try {
    TimeManager::Now();
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "[TimeManager] Invalid TimeManager.Mode: mode=7");
  }
  try {
    TimeManager::UtcNow();
    FAIL();
  } catch (const std::logic_error& e) {
    // The text differs from that of Now(), which puts the class name in brackets in front.
    EXPECT_STREQ(e.what(), "Invalid TimeManager.Mode: mode=7");
  }
}

}  // namespace
