/*
 * Keeps one process-wide clock record and derives the current time from it according to the mode.
 * Initialize and the setters write the record, while Now, UtcNow and ElapsedTime read it, with the
 * device clock wherever the result has to advance. The stored time is UTC and turns local only on
 * the way out of Now, which is the reading CheckInPeriod compares its bounds with.
 */
#include "app/TimeManager.h"

#include <stdexcept>
#include <string>

#include "engine/World.h"
#include "platform/DeviceClock.h"
#include "platform/text/DateTimeFormat.h"

namespace app {
namespace {

using platform::DateTime;
using platform::DeviceClock;
using platform::TimeSpan;

struct Clock {
  bool used = false;  // the first reading fixes bootTime and time
  bool isInitialized = false;
  TimeManager::Mode mode = TimeManager::Mode::Local;
  DateTime bootTime;
  DateTime time;
  TimeSpan offset;
};

Clock& State() {
  static Clock clock;
  // A reset puts back a fresh record, so the next access takes a new boot time.
  static engine::ResetHookRegistration reset([] { clock = Clock{}; });
  if (!clock.used) {
    clock.used = true;
    clock.bootTime = DeviceClock::UtcNow();
    clock.time = clock.bootTime;
  }
  return clock;
}

// A reply time of 12:00:00 set at device time 11:59:50 gives an offset of +10 s, so a reading at
// device time 12:05:00 yields 12:05:10. The boot time cancels out of the sum.
DateTime RelativeUtc(const Clock& clock) {
  // bootTime + ElapsedTime + offset: the server time of the last header plus the device time
  // since then.
  return clock.bootTime + (DeviceClock::UtcNow() - clock.bootTime) + clock.offset;
}

[[noreturn]] void InvalidMode(const char* prefix, TimeManager::Mode mode) {
  throw std::logic_error(std::string(prefix) +
                         "Invalid TimeManager.Mode: mode=" + std::to_string(static_cast<int32_t>(mode)));
}

}  // namespace

void TimeManager::Initialize(Mode mode, std::optional<DateTime> now) {
  Clock& clock = State();
  const DateTime deviceNow = DeviceClock::UtcNow();
  // Only the first call moves the boot time, so ElapsedTime runs on undisturbed when a later call
  // corrects the clock.
  if (!clock.isInitialized) {
    clock.bootTime = deviceNow;
    clock.isInitialized = true;
  }
  clock.mode = mode;
  clock.time = now ? DeviceClock::ToUniversal(*now) : deviceNow;
  // Measured against the same device reading as above, so without `now` the offset is exactly
  // zero.
  clock.offset = clock.time - deviceNow;
}

void TimeManager::Initialize(Mode mode, std::string_view s, double offsetSeconds) {
  const DateTime parsed = TryParseOrDefault(s);
  // Zero ticks is the failure value of TryParseOrDefault, so a text naming the zero date itself
  // also counts as unparsed.
  if (parsed.Ticks() != 0) {
    Initialize(mode, parsed.AddSeconds(offsetSeconds));
  } else {
    Initialize(mode, DeviceClock::UtcNow());
  }
}

DateTime TimeManager::TryParseOrDefault(std::string_view s) {
  if (s.empty()) return DateTime();
  const std::optional<DateTime> parsed = platform::text::ParseIsoDateTime(s);
  if (!parsed) return DateTime();
  return DeviceClock::ToUniversal(*parsed);
}

void TimeManager::SetMode(Mode mode) { State().mode = mode; }
TimeManager::Mode TimeManager::GetMode() { return State().mode; }

// Changes only the stored time, which Absolute mode returns; the offset stays, so Relative mode
// does not follow.
void TimeManager::SetTime(const DateTime& now) { State().time = DeviceClock::ToUniversal(now); }

void TimeManager::SetTime(std::string_view s) {
  if (s.empty()) return;
  if (const auto parsed = platform::text::ParseIsoDateTime(s)) State().time = DeviceClock::ToUniversal(*parsed);
}

TimeSpan TimeManager::ElapsedTime() { return DeviceClock::UtcNow() - State().bootTime; }

DateTime TimeManager::Now() {
  const Clock& clock = State();
  switch (clock.mode) {
    case Mode::Local: return DeviceClock::Now();
    case Mode::Absolute: return DeviceClock::ToLocal(clock.time);
    case Mode::Relative: return DeviceClock::ToLocal(RelativeUtc(clock));
  }
  InvalidMode("[TimeManager] ", clock.mode);
}

DateTime TimeManager::UtcNow() {
  const Clock& clock = State();
  switch (clock.mode) {
    case Mode::Local: return DeviceClock::UtcNow();
    case Mode::Absolute: return clock.time;
    case Mode::Relative: return RelativeUtc(clock);
  }
  InvalidMode("", clock.mode);
}

bool TimeManager::CheckInPeriod(const std::optional<DateTime>& beginAt, const std::optional<DateTime>& endAt) {
  if (!beginAt && !endAt) return true;
  const DateTime now = Now();
  if (beginAt && !endAt) return *beginAt < now;
  if (!beginAt) return now <= *endAt;
  // For 10:00 to 11:00, a Now of exactly 11:00 is outside here, but inside when the end stands
  // alone.
  return *beginAt < now && now < *endAt;
}

bool TimeManager::IsInitialized() { return State().isInitialized; }

}  // namespace app
