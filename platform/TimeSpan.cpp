#include "platform/TimeSpan.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace platform {
namespace {

TimeSpan FromUnits(double value, double ticksPerUnit) {
  const double ticks = std::round(value * ticksPerUnit);
  if (std::isnan(ticks)) return TimeSpan();
  // 2^63 is exactly representable; anything at or beyond it saturates.
  constexpr double kLimit = 9223372036854775808.0;
  if (ticks >= kLimit) return TimeSpan(std::numeric_limits<std::int64_t>::max());
  if (ticks < -kLimit) return TimeSpan(std::numeric_limits<std::int64_t>::min());
  return TimeSpan(static_cast<std::int64_t>(ticks));
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) { return FromUnits(seconds, kTicksPerSecond); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return FromUnits(milliseconds, kTicksPerMillisecond); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return FromUnits(minutes, kTicksPerMinute); }
TimeSpan TimeSpan::FromHours(double hours) { return FromUnits(hours, kTicksPerHour); }
TimeSpan TimeSpan::FromDays(double days) { return FromUnits(days, kTicksPerDay); }

std::string TimeSpan::ToString() const {
  // Work on the magnitude in unsigned arithmetic so that the most negative span prints too.
  const bool negative = ticks_ < 0;
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
  const std::uint64_t days = magnitude / kTicksPerDay;
  const std::uint64_t rest = magnitude % kTicksPerDay;
  const std::uint64_t fraction = rest % kTicksPerSecond;
  char buffer[64];
  std::string text = negative ? "-" : "";
  if (days != 0) {
    std::snprintf(buffer, sizeof buffer, "%llu.", static_cast<unsigned long long>(days));
    text += buffer;
  }
  std::snprintf(buffer, sizeof buffer, "%02llu:%02llu:%02llu", static_cast<unsigned long long>(rest / kTicksPerHour),
                static_cast<unsigned long long>(rest / kTicksPerMinute % 60),
                static_cast<unsigned long long>(rest / kTicksPerSecond % 60));
  text += buffer;
  if (fraction != 0) {
    std::snprintf(buffer, sizeof buffer, ".%07llu", static_cast<unsigned long long>(fraction));
    text += buffer;
  }
  return text;
}

}  // namespace platform
