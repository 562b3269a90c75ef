/*
 * Words the distance between a wall-clock date and the device clock as one short Japanese text
 * with a single unit. Text input goes through Parse first and yields nothing when that fails; a
 * parsed date or raw ticks then reach one shared subtraction, now minus date. Passed words that
 * difference as it is, while Remaining gets it negated. Both pick the largest unit that fits and
 * drop the remainder.
 */
#include "sequencer/FDate.h"

#include "platform/DeviceClock.h"
#include "platform/TimeSpan.h"

namespace sequencer {

namespace {

// The day cap in hours, 23976, so that it can be tested before hours are divided into days.
constexpr std::int64_t kHoursOf999Days = 999 * 24;

// Wall clock against wall clock: the date's kind plays no part, as in the subtraction of two
// dates on the runtime this follows.
std::int64_t TicksFromNow(const platform::DateTime& date) { return platform::DeviceClock::Now().Ticks() - date.Ticks(); }

// Whole hours and minutes, truncated toward zero.
std::int64_t TotalHours(std::int64_t ticks) {
  return static_cast<std::int64_t>(static_cast<double>(ticks) / static_cast<double>(platform::TimeSpan::kTicksPerHour));
}
std::int64_t TotalMinutes(std::int64_t ticks) {
  return static_cast<std::int64_t>(static_cast<double>(ticks) / static_cast<double>(platform::TimeSpan::kTicksPerMinute));
}

std::string Passed(std::int64_t ticks) {
  if (ticks <= 0) return "現在";
  // 90 minutes count as 1 hour, so both day branches are passed over and 90 / 60 gives "1時間前"; 50
  // hours give 50 / 24, "2日前".
  const std::int64_t hours = TotalHours(ticks);
  if (hours >= kHoursOf999Days) return "999日前";
  if (hours >= 24) return std::to_string(hours / 24) + "日前";
  const std::int64_t minutes = TotalMinutes(ticks);
  if (minutes >= 60) return std::to_string(minutes / 60) + "時間前";
  return std::to_string(minutes) + "分前";
}

std::string Remaining(std::int64_t ticks) {
  const std::int64_t hours = TotalHours(ticks);
  if (hours >= kHoursOf999Days) return "999日";
  if (hours >= 24) return std::to_string(hours / 24) + "日";
  const std::int64_t minutes = TotalMinutes(ticks);
  if (minutes >= 60) return std::to_string(minutes / 60) + "時間";
  return std::to_string(minutes) + "分";
}

// Reads `count` decimal digits from `at` with no bounds check, so the caller must have checked the
// length first. After a false return `value` may hold a partial number.
bool Digits(std::string_view text, size_t at, size_t count, int& value) {
  value = 0;
  for (size_t i = at; i < at + count; ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

}  // namespace

std::optional<platform::DateTime> FDate::Parse(std::string_view text) {
  // yyyy-MM-dd HH:mm:ss
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' || text[16] != ':')
    return std::nullopt;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  // Only the characters are checked here: a month of 13 still reaches FromParts.
  if (!Digits(text, 0, 4, year) || !Digits(text, 5, 2, month) || !Digits(text, 8, 2, day) || !Digits(text, 11, 2, hour) ||
      !Digits(text, 14, 2, minute) || !Digits(text, 17, 2, second))
    return std::nullopt;
  return platform::DateTime::FromParts(year, month, day, hour, minute, second);
}

std::optional<std::string> FDate::PassedTimeFromDate(std::string_view lastDate) {
  if (lastDate.empty()) return "現在";
  const std::optional<platform::DateTime> date = Parse(lastDate);
  if (!date) return std::nullopt;
  return PassedTimeFromDate(*date);
}

std::string FDate::PassedTimeFromDate(std::int64_t lastTicks) {
  if (lastTicks <= 0) return "現在";
  return PassedTimeFromDate(platform::DateTime(lastTicks));
}

std::string FDate::PassedTimeFromDate(const platform::DateTime& lastDate) { return Passed(TicksFromNow(lastDate)); }

std::optional<std::string> FDate::RamainingTimeFromDate(std::string_view endDate) {
  if (endDate.empty()) return "終了";
  const std::optional<platform::DateTime> date = Parse(endDate);
  if (!date) return std::nullopt;
  return RamainingTimeFromDate(*date);
}

// The difference is now minus date, so a date ahead comes out negative; the sign is flipped to
// give Remaining a positive time left.
std::string FDate::RamainingTimeFromDate(const platform::DateTime& lastDate) { return Remaining(-TicksFromNow(lastDate)); }

}  // namespace sequencer
