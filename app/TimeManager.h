#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/DateTime.h"
#include "platform/TimeSpan.h"

namespace app {

// The game clock: periods and count-downs are judged against the server's time, not the
// device's. After a server reply that carries the clock header it runs on the server time of
// that reply, advanced by the device clock since.
class TimeManager {
 public:
  enum class Mode : int32_t {
    Local = 0,     // device time
    Absolute = 1,  // the stored time, frozen
    Relative = 2,  // server time advanced by the device clock
  };

  // The reply header that carries the server's clock.
  static constexpr std::string_view kServerTimeHeader = "X-App-Time";

  // Fixes the boot time the first time; sets the mode, the time (`now` as UTC, else device UTC
  // now; a `now` of unspecified kind is the device's wall clock) and the offset of that time
  // from the device clock.
  static void Initialize(Mode mode = Mode::Local, std::optional<platform::DateTime> now = std::nullopt);
  // The same from a date text (TryParseOrDefault) plus `offsetSeconds`; a text that does not
  // parse sets the device UTC now, without the offset.
  static void Initialize(Mode mode, std::string_view s, double offsetSeconds = 0);

  // The date of an ISO 8601 text ("yyyy-MM-ddTHH:mm:ss" or with a space, optional fraction
  // and zone) as UTC; a text without a zone is the device's wall clock. The zero date for an
  // empty text or any other form. One fixed form, never the device's culture: the texts come
  // from the server and the master data.
  static platform::DateTime TryParseOrDefault(std::string_view s);

  static void SetMode(Mode mode);
  static Mode GetMode();
  // `now` converted to UTC.
  static void SetTime(const platform::DateTime& now);
  // The parsed text, when it parses; otherwise nothing changes.
  static void SetTime(std::string_view s);

  // Device time since the boot time.
  static platform::TimeSpan ElapsedTime();
  // The current time by mode, as local time (with the device's offset) and as UTC. An
  // undefined mode is a programming error (std::logic_error).
  static platform::DateTime Now();
  static platform::DateTime UtcNow();
  // Whether Now lies after the begin (exclusive) and before the end: inclusive when the end
  // stands alone, exclusive when both are given.
  static bool CheckInPeriod(const std::optional<platform::DateTime>& beginAt,
                            const std::optional<platform::DateTime>& endAt);
  static bool IsInitialized();
};

}  // namespace app
