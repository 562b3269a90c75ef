#pragma once
// Short Japanese texts of the time since a date ("3時間前") and the time left until one
// ("2日"), against the device's local clock (platform::DeviceClock).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/DateTime.h"

namespace sequencer {

class FDate {
 public:
  FDate() = delete;

  // The one form of the date texts read here, for example "2019-04-01 15:00:00".
  static constexpr std::string_view TIME_FORMAT = "yyyy'-'MM'-'dd HH':'mm':'ss";

  // "現在" for an empty text, a date not yet past or less than a minute ago; then minutes
  // ("N分前"), hours ("N時間前"), days ("N日前"), and "999日前" from 999 days on. Nothing for a
  // text that is not a date in TIME_FORMAT.
  static std::optional<std::string> PassedTimeFromDate(std::string_view lastDate);
  // Ticks of 100 ns since 0001-01-01; 0 or less gives "現在".
  static std::string PassedTimeFromDate(std::int64_t lastTicks);
  static std::string PassedTimeFromDate(const platform::DateTime& lastDate);

  // "終了" for an empty text; else days ("N日", "999日" from 999 days on), hours ("N時間") or
  // minutes ("N分"). A past date is not checked for: it gives a negative count of minutes.
  // Nothing for a text that is not a date in TIME_FORMAT.
  static std::optional<std::string> RamainingTimeFromDate(std::string_view endDate);
  static std::string RamainingTimeFromDate(const platform::DateTime& lastDate);

  // Exactly "yyyy-MM-dd HH:mm:ss", as a wall-clock value; nothing for any other text.
  static std::optional<platform::DateTime> Parse(std::string_view text);
};

}  // namespace sequencer
