#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/TimeSpan.h"

namespace platform {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

// A calendar date and time of day as the client's clock and records keep it: 100-nanosecond
// ticks since 0001-01-01 00:00:00 of its own wall clock, its kind, and for a local time the
// offset of that wall clock from UTC.
class DateTime {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
  // 9999-12-31 23:59:59.9999999
  static constexpr std::int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;
  // The farthest any clock runs from UTC.
  static constexpr int kMaxOffsetMinutes = 14 * 60;
  // 1970-01-01 00:00:00
  static constexpr std::int64_t kUnixEpochTicks = 719'162 * kTicksPerDay;

  constexpr DateTime() = default;
  // Ticks outside 0..kMaxTicks are clamped; the offset counts only for a local time. A local
  // time whose offset lies beyond kMaxOffsetMinutes either way is kept as the same instant in
  // UTC.
  DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified, int offsetMinutes = 0);

  // Nothing for a date or time that does not exist (month 13, 30 February, year 0 ...) and for
  // an offset beyond kMaxOffsetMinutes.
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0,
                                           int second = 0, std::int64_t fractionTicks = 0,
                                           DateTimeKind kind = DateTimeKind::Unspecified,
                                           int offsetMinutes = 0);
  // Seconds since 1970-01-01 00:00:00 UTC, as a UTC value; nothing for seconds that fall
  // outside 0001-01-01 .. 9999-12-31.
  static std::optional<DateTime> FromUnixSeconds(std::int64_t seconds);
  static DateTime UnixEpoch() { return DateTime(kUnixEpochTicks, DateTimeKind::Utc); }

  std::int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  int OffsetMinutes() const { return kind_ == DateTimeKind::Local ? offsetMinutes_ : 0; }
  // The same instant on the UTC clock; an unspecified time counts as UTC.
  std::int64_t UtcTicks() const;

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(ticks_ / (3600 * kTicksPerSecond) % 24); }
  int Minute() const { return static_cast<int>(ticks_ / (60 * kTicksPerSecond) % 60); }
  int Second() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
  // The part below one second, in ticks.
  std::int64_t FractionTicks() const { return ticks_ % kTicksPerSecond; }

  // "yyyy-MM-ddTHH:mm:ss", then the fraction of the second (up to seven digits, trailing
  // zeros dropped, none when zero), then "Z" for UTC, "+hh:mm"/"-hh:mm" for a local time,
  // nothing for an unspecified one.
  std::string ToIso8601() const;
  // Reads that form back; the offset may also be written "+hhmm". Nothing for any other text.
  static std::optional<DateTime> ParseIso8601(std::string_view text);

  // 0 Sunday ... 6 Saturday, of the wall-clock date.
  int DayOfWeek() const;

  // Arithmetic moves the wall clock and keeps kind and offset; results are clamped to the
  // representable range.
  DateTime AddTicks(std::int64_t ticks) const;
  // Rounded to the nearest tick.
  DateTime AddSeconds(double seconds) const { return AddTicks(TimeSpan::FromSeconds(seconds).Ticks()); }
  DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
  DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
  // The time between two instants (offsets taken into account).
  TimeSpan operator-(const DateTime& other) const { return TimeSpan(UtcTicks() - other.UtcTicks()); }

  // The same instant as a UTC value.
  DateTime ToUniversal() const { return DateTime(UtcTicks(), DateTimeKind::Utc); }
  // The same instant as a local value on a clock `offsetMinutes` ahead of UTC (a UTC value
  // beyond kMaxOffsetMinutes).
  DateTime ToOffset(int offsetMinutes) const {
    return DateTime(UtcTicks() + static_cast<std::int64_t>(offsetMinutes) * 60 * kTicksPerSecond,
                    DateTimeKind::Local, offsetMinutes);
  }

  // Equality compares the stored parts; ordering compares instants, so a local value and the
  // UTC value of the same instant are equivalent but not equal.
  bool operator==(const DateTime&) const = default;
  std::weak_ordering operator<=>(const DateTime& other) const { return UtcTicks() <=> other.UtcTicks(); }

 private:
  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
  int offsetMinutes_ = 0;
};

}  // namespace platform
