/*
 * Checks that DateTime survives the trip to ISO 8601 text and back, and what happens at the limits
 * of its range. A value holds ticks of 100 ns, a kind and, for Local, an offset in minutes; the
 * kind decides whether the text ends in "Z", an offset or nothing. FromParts, FromUnixSeconds and
 * the parser give an empty optional for what they cannot represent, whereas the constructor
 * clamps.
 */
#include "platform/DateTime.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace platform {
namespace {

TEST(DateTimeTest, Iso8601TextsByKind) {
  // Trailing zeros of the fraction are dropped: 5'000'000 ticks give .5 and 10 ticks give .000001.
  // The offset of -210 minutes is written as -03:30.
  struct Case {
    std::optional<DateTime> value;
    std::string text;
  } cases[] = {
      {DateTime::FromParts(2024, 1, 2, 3, 4, 5, 0, DateTimeKind::Utc), "2024-01-02T03:04:05Z"},
      {DateTime::FromParts(2024, 1, 2, 3, 4, 5, 1'234'567, DateTimeKind::Utc), "2024-01-02T03:04:05.1234567Z"},
      {DateTime::FromParts(2024, 1, 2, 3, 4, 5, 5'000'000, DateTimeKind::Local, 540), "2024-01-02T03:04:05.5+09:00"},
      {DateTime::FromParts(2024, 1, 2, 3, 4, 5, 10, DateTimeKind::Local, -210), "2024-01-02T03:04:05.000001-03:30"},
      {DateTime::FromParts(1, 1, 1), "0001-01-01T00:00:00"},
      {DateTime::FromParts(9999, 12, 31, 23, 59, 59, 9'999'999), "9999-12-31T23:59:59.9999999"},
      {DateTime::FromParts(2000, 2, 29, 12), "2000-02-29T12:00:00"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(c.value) << c.text;
    EXPECT_EQ(c.value->ToIso8601(), c.text);
    EXPECT_EQ(DateTime::ParseIso8601(c.text), c.value) << c.text;
  }
}

TEST(DateTimeTest, PartsAndInstants) {
  const auto local = DateTime::FromParts(2024, 3, 1, 9, 0, 0, 0, DateTimeKind::Local, 540);
  ASSERT_TRUE(local);
  EXPECT_EQ(local->Year(), 2024);
  EXPECT_EQ(local->Month(), 3);
  EXPECT_EQ(local->Day(), 1);
  EXPECT_EQ(local->Hour(), 9);
  const auto utc = DateTime::FromParts(2024, 3, 1, 0, 0, 0, 0, DateTimeKind::Utc);
  // 9:00 at +09:00 is midnight UTC, so both values name one instant although their kinds and
  // stored ticks differ.
  EXPECT_EQ(local->UtcTicks(), utc->UtcTicks());
  EXPECT_EQ(DateTime::FromUnixSeconds(0), DateTime::FromParts(1970, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc));
  EXPECT_FALSE(DateTime::FromParts(2023, 2, 29));
  // 1900 is divisible by 100 but not by 400, so it is no leap year; 2000, used above, is one.
  EXPECT_FALSE(DateTime::FromParts(1900, 2, 29));
  EXPECT_FALSE(DateTime::FromParts(0, 1, 1));
  EXPECT_FALSE(DateTime::FromParts(2024, 13, 1));
}

TEST(DateTimeTest, UnixSecondsOutsideTheDateRangeGiveNothing) {
  EXPECT_EQ(DateTime::FromUnixSeconds(253'402'300'799)->ToIso8601(), "9999-12-31T23:59:59Z");
  EXPECT_EQ(DateTime::FromUnixSeconds(-62'135'596'800)->ToIso8601(), "0001-01-01T00:00:00Z");
  // The first two values lie one second outside the range just tested. The last is the smallest
  // count whose product with kTicksPerSecond overflows 64 bits, so the range has to be checked
  // before multiplying.
  for (std::int64_t seconds : {std::int64_t{253'402'300'800}, std::int64_t{-62'135'596'801}, INT64_MAX, INT64_MIN,
                               INT64_MAX / DateTime::kTicksPerSecond + 1}) {
    EXPECT_FALSE(DateTime::FromUnixSeconds(seconds)) << seconds;
  }
}

TEST(DateTimeTest, ParseRejectsOtherTexts) {
  // The reader is strict: two digits for month and day, one to seven for a fraction, hours below
  // 24 and offset minutes below 60.
  for (const char* text : {"", "2024-01-02", "2024-01-02 03:04:05", "2024-01-02T03:04", "2024-1-02T03:04:05",
                           "2024-01-02T03:04:05.", "2024-01-02T03:04:05.12345678", "2024-01-02T03:04:05+9",
                           "2024-01-02T24:00:00", "2024-02-30T00:00:00", "2024-01-02T03:04:05Zx",
                           "2024-01-02T03:04:05+09:60"}) {
    EXPECT_FALSE(DateTime::ParseIso8601(text)) << text;
  }
  // The colon in the offset is optional when reading, though the writer puts one in.
  EXPECT_EQ(DateTime::ParseIso8601("2024-01-02T03:04:05+0900"),
            DateTime::FromParts(2024, 1, 2, 3, 4, 5, 0, DateTimeKind::Local, 540));
}

// Whatever the writer puts out, the reader takes back, up to the edges of every part.
TEST(DateTimeTest, Iso8601RoundTripsAtTheEdges) {
  const std::int64_t max = DateTime::kMaxTicks;
  // Ticks are the wall clock, so 0 at +14:00 lies before year 1 in UTC. The text must carry the
  // wall clock itself, because a detour through UTC would clamp it.
  const DateTime cases[] = {
      DateTime(0),
      DateTime(0, DateTimeKind::Utc),
      DateTime(0, DateTimeKind::Local, 14 * 60),
      DateTime(0, DateTimeKind::Local, -14 * 60),
      DateTime(max),
      DateTime(max, DateTimeKind::Utc),
      DateTime(max, DateTimeKind::Local, 14 * 60),
      DateTime(max, DateTimeKind::Local, -14 * 60),
      DateTime(1, DateTimeKind::Local, -30),
      DateTime(DateTime::kTicksPerSecond - 1, DateTimeKind::Local, 13 * 60 + 59),
      DateTime(max / 2, DateTimeKind::Local, 1),
  };
  for (const DateTime& value : cases) {
    EXPECT_EQ(DateTime::ParseIso8601(value.ToIso8601()), value) << value.ToIso8601();
  }
}

TEST(DateTimeTest, AnOffsetNoClockHasKeepsTheInstantInUtc) {
  const DateTime noon = *DateTime::FromParts(2024, 6, 1, 12, 0, 0, 0, DateTimeKind::Utc);
  // 14 hours either way is the widest offset kept, so the first two values are the nearest ones
  // outside. INT_MIN has no positive counterpart in an int, which makes negating it overflow.
  for (int offset : {14 * 60 + 1, -14 * 60 - 1, 15 * 60, -24 * 60, 100 * 60, INT_MAX, INT_MIN}) {
    SCOPED_TRACE(offset);
    const DateTime far = noon.ToOffset(offset);
    EXPECT_EQ(far.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(far, noon);
    EXPECT_EQ(DateTime::ParseIso8601(far.ToIso8601()), far);
  }
  EXPECT_EQ(noon.ToOffset(14 * 60).Kind(), DateTimeKind::Local);
  // Past the ends of the calendar the instant is clamped like any other.
  EXPECT_EQ(DateTime(0, DateTimeKind::Local, 15 * 60), DateTime(0, DateTimeKind::Utc));
  // 15 hours behind UTC puts this instant 15 hours past the last tick, so it is held at kMaxTicks.
  EXPECT_EQ(DateTime(DateTime::kMaxTicks, DateTimeKind::Local, -15 * 60),
            DateTime(DateTime::kMaxTicks, DateTimeKind::Utc));
  EXPECT_EQ(DateTime(INT64_MAX, DateTimeKind::Local, INT_MIN), DateTime(DateTime::kMaxTicks, DateTimeKind::Utc));
  EXPECT_EQ(DateTime(INT64_MIN, DateTimeKind::Local, INT_MAX), DateTime(0, DateTimeKind::Utc));
  // FromParts refuses such an offset, where the constructor turns the value into UTC.
  EXPECT_FALSE(DateTime::FromParts(2024, 1, 1, 0, 0, 0, 0, DateTimeKind::Local, 15 * 60));
}

}  // namespace
}  // namespace platform
