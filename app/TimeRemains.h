#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "platform/DateTime.h"
#include "platform/TimeSpan.h"

namespace app {

// Counts down on its text to an end time on the game clock, with a separator that blinks each
// half second and a call once the time is up. The text's initial content is the display
// pattern (a date-and-time pattern; empty for the plain "hh:mm:ss" span form).
class TimeRemains : public ::engine::Behaviour {
 public:
  // Called once when the remaining time falls below zero.
  std::function<void()> onOverTimeLimit;

  const platform::DateTime& endTime() const { return _endTime; }
  // Stores the end and restarts counting; updates the text at once when the object is active.
  void SetEndTime(const platform::DateTime& value);
  const std::string& format() const { return _format; }
  void SetFormat(std::string value) { _format = std::move(value); }
  bool isTimeLimit() const { return _timeSpan <= platform::TimeSpan::Zero(); }
  const platform::TimeSpan& timeSpan() const { return _timeSpan; }
  // Stops counting; the text keeps its last value.
  void Reset() { _stop = true; }

  // The text for a remaining time: the span form for an empty pattern, else the remainder
  // added to the zero date and written with the pattern (so hours wrap at a day). With rich
  // text, the colons turn transparent in the second half of each second. Nothing when the
  // pattern cannot be applied.
  static std::optional<std::string> RemainingText(platform::TimeSpan remaining, std::string_view pattern, bool richText,
                                                  const ::engine::Color& color);

  static void DescribeFields(auto&) {}

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Count(bool showText);

  platform::DateTime _endTime;
  platform::TimeSpan _timeSpan;
  ::engine::Ref<::engine::Text> _text;
  std::string _format;
  bool _stop = false;
};

}  // namespace app
