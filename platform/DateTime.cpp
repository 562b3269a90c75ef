/*
 * Implements a date-time value held as 100-nanosecond ticks of its own wall clock, with
 * conversions to and from calendar parts, Unix seconds and ISO 8601 text. Calendar input, parsed
 * text included, goes through Compose, which rejects what does not exist; the constructor instead
 * clamps, so ticks_ stays within 0..kMaxTicks. The calendar getters rely on that, since
 * CivilFromDays divides without handling negative days. Offsets matter only for local values and
 * are taken off in UtcTicks.
 */
#include "platform/DateTime.h"

#include <algorithm>
#include <cstdio>

namespace platform {
namespace {

// Days since 0001-01-01 of a proleptic Gregorian date (the civil-from-days method).
// Only for a checked date (year 1..9999): the year counted from March is then never negative,
// so the four-hundred-year eras need no floor division of their own.
std::int64_t DaysFromCivil(int year, int month, int day) {
  // Years are counted from March, so January and February belong to the year before and the leap
  // day falls at the very end of a year.
  const auto y = static_cast<unsigned>(year - (month <= 2 ? 1 : 0));
  // Gives the days before the month, counted from March, using the 153 days of each five-month
  // run. For 1 April: (153 * 1 + 2) / 5 = 31, plus 1 - 1, is day 31.
  const auto dayOfYear = static_cast<unsigned>((153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1);
  // 1970-based offset of 0001-01-01 is -719162 days; the method's epoch is 0000-03-01.
  return static_cast<std::int64_t>(365 * y + y / 4 - y / 100 + y / 400 + dayOfYear) - 306;
}

struct Civil {
  int year, month, day;
};

// The inverse of DaysFromCivil, for days of 0 or more. An era is 400 years, or 146097 days, after
// which the calendar repeats.
Civil CivilFromDays(std::int64_t days) {
  const std::int64_t z = days + 306;
  const std::int64_t era = z / 146097;
  const std::int64_t dayOfEra = z - era * 146097;
  // Takes out the leap days before dividing by 365. On the era's last day, 146096, this gives
  // (146096 - 100 + 4 - 1) / 365 = 399; without the last term it would be 400, a year too many.
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // mp is the month counted from March as 0. Day 31 gives (155 + 2) / 153 = 1, which is April, and
  // the next line makes it the 1st.
  const std::int64_t mp = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month must already be 1..12, as it indexes the table.
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

// `count` digits at `at`, known to lie inside the text.
inline bool DigitsAt(const char* text, std::size_t at, std::size_t count, int& value) {
  value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    // Unsigned, so a character below '0' wraps to a huge number and the one comparison rejects
    // both sides of the digit range.
    const unsigned digit = static_cast<unsigned>(static_cast<unsigned char>(text[at + i])) - '0';
    if (digit > 9) return false;
    value = value * 10 + static_cast<int>(digit);
  }
  return true;
}

bool ReadDigits(std::string_view text, std::size_t& at, std::size_t count, int& value) {
  // On failure `at` stays where it was.
  if (at + count > text.size() || !DigitsAt(text.data(), at, count, value)) return false;
  at += count;
  return true;
}

// FromParts, inline for the parser: every date-time of a reply comes this way.
[[gnu::always_inline]] inline std::optional<DateTime> Compose(int year, int month, int day, int hour, int minute, int second,
                                                             std::int64_t fractionTicks, DateTimeKind kind, int offsetMinutes) {
  // The month is tested before DaysInMonth is called with it; the order of these conditions
  // matters.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
    return std::nullopt;
  }
  // Second 60 is refused, so leap seconds cannot be represented.
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  if (fractionTicks < 0 || fractionTicks >= DateTime::kTicksPerSecond) return std::nullopt;
  if (offsetMinutes < -DateTime::kMaxOffsetMinutes || offsetMinutes > DateTime::kMaxOffsetMinutes) return std::nullopt;
  const std::int64_t ticks = DaysFromCivil(year, month, day) * DateTime::kTicksPerDay +
                             (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * DateTime::kTicksPerSecond +
                             fractionTicks;
  return DateTime(ticks, kind, offsetMinutes);
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind, int offsetMinutes) : kind_(kind) {
  if (kind == DateTimeKind::Local && (offsetMinutes < -kMaxOffsetMinutes || offsetMinutes > kMaxOffsetMinutes)) {
    // The text form cannot carry such an offset, so a stored value would not read back.
    kind_ = DateTimeKind::Utc;
    // Taking the offset off gives the UTC clock: noon at +15:00 becomes 21:00 of the day before.
    // If the subtraction overflows, the result goes to the end of the range it was heading for.
    if (__builtin_sub_overflow(ticks, static_cast<std::int64_t>(offsetMinutes) * 60 * kTicksPerSecond, &ticks)) {
      ticks = offsetMinutes > 0 ? 0 : kMaxTicks;
    }
  }
  // Clamped after the conversion above, so the limits apply to the ticks that are stored.
  ticks_ = std::clamp<std::int64_t>(ticks, 0, kMaxTicks);
  offsetMinutes_ = kind_ == DateTimeKind::Local ? offsetMinutes : 0;
}

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            std::int64_t fractionTicks, DateTimeKind kind, int offsetMinutes) {
  return Compose(year, month, day, hour, minute, second, fractionTicks, kind, offsetMinutes);
}

std::optional<DateTime> DateTime::FromUnixSeconds(std::int64_t seconds) {
  // Checked before multiplying: the seconds come from outside (replies, records).
  constexpr std::int64_t kFirst = -kUnixEpochTicks / kTicksPerSecond;
  // Division rounds down to the last whole second, 9999-12-31 23:59:59.
  constexpr std::int64_t kLast = (kMaxTicks - kUnixEpochTicks) / kTicksPerSecond;
  if (seconds < kFirst || seconds > kLast) return std::nullopt;
  return DateTime(kUnixEpochTicks + seconds * kTicksPerSecond, DateTimeKind::Utc);
}

std::int64_t DateTime::UtcTicks() const {
  // May fall outside 0..kMaxTicks: midnight of 0001-01-01 at +01:00 gives a negative count.
  // Comparisons and differences use it as it is; building a DateTime from it clamps.
  return ticks_ - static_cast<std::int64_t>(OffsetMinutes()) * 60 * kTicksPerSecond;
}

int DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7);
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
  std::int64_t moved = 0;
  // Handles only overflow of the 64-bit sum; a sum that fits but leaves the date range is clamped
  // by the constructor.
  if (__builtin_add_overflow(ticks_, ticks, &moved)) moved = ticks < 0 ? 0 : kMaxTicks;
  return DateTime(moved, kind_, offsetMinutes_);
}

int DateTime::Year() const { return CivilFromDays(ticks_ / kTicksPerDay).year; }
int DateTime::Month() const { return CivilFromDays(ticks_ / kTicksPerDay).month; }
int DateTime::Day() const { return CivilFromDays(ticks_ / kTicksPerDay).day; }

std::string DateTime::ToIso8601() const {
  const Civil date = CivilFromDays(ticks_ / kTicksPerDay);
  char buffer[48];
  int length = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", date.year, date.month,
                             date.day, Hour(), Minute(), Second());
  std::string text(buffer, static_cast<std::size_t>(length));
  if (const std::int64_t fraction = FractionTicks(); fraction != 0) {
    // Padded to seven digits so leading zeros keep their place: 500 ticks print as 0000500 and end
    // up as ".00005".
    std::snprintf(buffer, sizeof buffer, "%07lld", static_cast<long long>(fraction));
    std::string digits(buffer);
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
    text += '.';
    text += digits;
  }
  if (kind_ == DateTimeKind::Utc) {
    text += 'Z';
  } else if (kind_ == DateTimeKind::Local) {
    // The sign is written apart from the magnitude; dividing -90 directly would give -1 and -30
    // instead of "-01:30".
    const int offset = offsetMinutes_ < 0 ? -offsetMinutes_ : offsetMinutes_;
    length = std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", offsetMinutes_ < 0 ? '-' : '+', offset / 60,
                           offset % 60);
    text.append(buffer, static_cast<std::size_t>(length));
  }
  return text;
}

std::optional<DateTime> DateTime::ParseIso8601(std::string_view text) {
  // "YYYY-MM-DDTHH:MM:SS" stands at fixed places: read there, once the text is known to hold it.
  constexpr std::size_t kDateAndTime = 19;
  if (text.size() < kDateAndTime) return std::nullopt;
  const char* t = text.data();
  if (t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' || t[16] != ':') return std::nullopt;
  int year, month, day, hour, minute, second;
  if (!DigitsAt(t, 0, 4, year) || !DigitsAt(t, 5, 2, month) || !DigitsAt(t, 8, 2, day) || !DigitsAt(t, 11, 2, hour) ||
      !DigitsAt(t, 14, 2, minute) || !DigitsAt(t, 17, 2, second)) {
    return std::nullopt;
  }
  // Replies write UTC date-times without a fraction: that form needs none of the tail below.
  if (text.size() == kDateAndTime + 1 && t[kDateAndTime] == 'Z') {
    return Compose(year, month, day, hour, minute, second, 0, DateTimeKind::Utc, 0);
  }
  std::size_t at = kDateAndTime;
  std::int64_t fraction = 0;
  if (at < text.size() && text[at] == '.') {
    ++at;
    std::size_t digits = 0;
    std::int64_t scale = kTicksPerSecond;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
      // An eighth digit would be finer than a tick, so the text is refused, not rounded.
      if (++digits > 7) return std::nullopt;
      scale /= 10;
      // Each digit is worth a tenth of the one before: ".25" gives 2 * 1,000,000 + 5 * 100,000 =
      // 2,500,000 ticks.
      fraction += (text[at] - '0') * scale;
      ++at;
    }
    if (digits == 0) return std::nullopt;
  }
  DateTimeKind kind = DateTimeKind::Unspecified;
  int offset = 0;
  if (at < text.size()) {
    if (text[at] == 'Z') {
      kind = DateTimeKind::Utc;
      ++at;
    } else if (text[at] == '+' || text[at] == '-') {
      const bool negative = text[at] == '-';
      ++at;
      int offsetHours, offsetMinutes;
      if (!ReadDigits(text, at, 2, offsetHours)) return std::nullopt;
      if (at < text.size() && text[at] == ':') ++at;
      // Minutes are checked before they merge with the hours, or "+01:75" would pass as 135
      // minutes. The total is left to Compose, which refuses "+14:30" as 870 is above 840.
      if (!ReadDigits(text, at, 2, offsetMinutes) || offsetMinutes > 59) return std::nullopt;
      offset = (offsetHours * 60 + offsetMinutes) * (negative ? -1 : 1);
      kind = DateTimeKind::Local;
    }
  }
  // Anything left over, even a space, makes the whole text invalid.
  if (at != text.size()) return std::nullopt;
  return Compose(year, month, day, hour, minute, second, fraction, kind, offset);
}

}  // namespace platform
