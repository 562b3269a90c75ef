#include "app/TimeRemains.h"

#include "app/TimeManager.h"
#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"
#include "platform/text/CompositeFormat.h"
#include "platform/text/DateTimeFormat.h"

namespace app {
namespace {

// Two upper-case hex digits of a colour channel, truncated as an integer cast does.
std::string Channel(float value) { return platform::text::FormatOrUnchanged("{0:X2}", static_cast<int>(value * 255)); }

}  // namespace

std::optional<std::string> TimeRemains::RemainingText(platform::TimeSpan remaining, std::string_view pattern,
                                                      bool richText, const ::engine::Color& color) {
  std::optional<std::string> text =
      pattern.empty() ? std::optional<std::string>(remaining.ToString())
                      : platform::text::FormatDateTime(platform::DateTime(remaining.Ticks()), pattern);
  if (!text) return std::nullopt;
  if (richText && remaining.Milliseconds() > 499) {
    const std::string hidden = "<color=#" + Channel(color.r) + Channel(color.g) + Channel(color.b) + "00>:</color>";
    std::string blinked;
    for (char c : *text) {
      if (c == ':')
        blinked += hidden;
      else
        blinked += c;
    }
    text = std::move(blinked);
  }
  return text;
}

void TimeRemains::Awake() {
  _text = GetSceneObject()->GetComponent<::engine::Text>();
  _format = _text ? _text->GetText() : std::string();
  _stop = false;
}

void TimeRemains::SetEndTime(const platform::DateTime& value) {
  _endTime = value;
  _stop = false;
  Count(GetSceneObject()->ActiveInHierarchy());
}

void TimeRemains::Update() { Count(true); }

void TimeRemains::Count(bool showText) {
  if (_stop) return;
  _timeSpan = _endTime - TimeManager::Now();
  const bool over = _timeSpan < platform::TimeSpan::Zero();
  if (over) {
    _timeSpan = platform::TimeSpan::Zero();
    _stop = true;
  }
  if (showText) {
    if (::engine::Text* text = _text.Get()) {
      // A pattern that cannot be applied leaves the text as it is.
      if (auto shown = RemainingText(_timeSpan, _format, text->SupportRichText(), text->GetColor()))
        text->SetText(std::move(*shown));
    }
  }
  // Last, so that a callback that sets a new end is not overwritten by this count's text.
  if (over && onOverTimeLimit) onOverTimeLimit();
}

ENGINE_REGISTER_TYPE(TimeRemains);

}  // namespace app
