#pragma once
// The text functions of the screens: the localised text of a key, and dates in the game's
// date form.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/DateTime.h"
#include "platform/text/CompositeFormat.h"

namespace QoTextExtentions {

class ID2Text {
 public:
  // The key's text; the key itself when the tables lack it.
  static std::string ToText(std::string_view key);
  static bool IsTextExist(std::string_view key);
  static std::string ToFormattedString(std::string_view key, std::span<const platform::text::FormatArg> values);
  template <class... A>
  requires(std::constructible_from<platform::text::FormatArg, const A&>&&...) static std::string
      ToFormattedString(std::string_view key, const A&... values) {
    const std::array<platform::text::FormatArg, sizeof...(A)> args{platform::text::FormatArg(values)...};
    return ToFormattedString(key, std::span<const platform::text::FormatArg>(args));
  }

  // "yyyy/MM/dd HH:mm" of the value's own wall clock.
  static std::string ToText(const platform::DateTime& dateTime);
  // The same, one second earlier for an end time, so that an end at midnight reads as 23:59
  // of the day before.
  static std::string ToText(const platform::DateTime& dateTime, bool isEnded);
  // Nothing for an absent date.
  static std::optional<std::string> ToText(const std::optional<platform::DateTime>& dateTime, bool isEnded = false);
  // "yyyy/MM/dd HH:mm:ss".
  static std::string ToTextWithSecond(const platform::DateTime& dateTime);
};

}  // namespace QoTextExtentions
