/*
 * Draws the clock and moves the ticker text left on every frame. The SetFooterText calls fill
 * _footerTextList, and lotteryFotterText picks an entry from it and restarts the scroll; UpdateUI
 * asks for another pick once the text has run out. Start measures the visible width, which decides
 * when that is.
 */
#include "outgame/lobby/CommonFooter.h"

#include "app/TimeManager.h"
#include "app/text/ID2Text.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "net/models/EntityFooterMessage.h"
#include "net/player/User.h"
#include "platform/text/CompositeFormat.h"

namespace OutGame {
namespace {

using Ostrel::Network::User;
using platform::text::FormatOrUnchanged;

engine::RectTransform* RectOf(engine::Transform* transform) { return dynamic_cast<engine::RectTransform*>(transform); }

}  // namespace

void CommonFooter::OnInitialize() {
  // Set before the base class initializes; the header sets the same flag to true.
  _isHeader = false;
  CommonStatusBarBase::OnInitialize();
}

void CommonFooter::Start() {
  if (_TEXT_CHAT)
    if (engine::RectTransform* parent = RectOf(_TEXT_CHAT->GetSceneObject()->GetTransform()->Parent()))
      _width = parent->GetRect().width;
  if (_ROOT_PANEL) _ROOT_PANEL->SetActive(true);
}

void CommonFooter::Update() {
  Process();
  UpdateUI();
}

void CommonFooter::UpdateUI() {
  const platform::DateTime now = app::TimeManager::Now();
  // Milliseconds within the second, 0 to 999: the colon shows in the first half and a space in the
  // second, so 09:05 alternates with "09 05".
  const int64_t millisecond = now.FractionTicks() / platform::TimeSpan::kTicksPerMillisecond;
  if (_TEXT_TIME)
    _TEXT_TIME->SetText(FormatOrUnchanged("{0:D2}{1}{2:D2}", now.Hour(), millisecond < 500 ? ":" : " ", now.Minute()));

  if (!_TEXT_CHAT) return;
  // Unscaled: the ticker keeps its pace whatever the game's time scale.
  _chatTextX -= kTickerSpeed * engine::Time::UnscaledDeltaTime();
  // Gone past the left edge by its whole width: the next text starts.
  if (_chatTextX < -_width - _TEXT_CHAT->PreferredWidth()) lotteryFotterText();
  if (engine::RectTransform* rect = RectOf(_TEXT_CHAT->GetSceneObject()->GetTransform()))
    rect->SetAnchoredPosition(engine::Vector2(_chatTextX, 0));
}

void CommonFooter::lotteryFotterText() {
  if (_footerTextList.empty()) return;
  const auto count = static_cast<int32_t>(_footerTextList.size());
  // The upper bound is excluded, so the index stays inside the list; the same text may come up
  // twice in a row.
  const int32_t index = count == 1 ? 0 : engine::Random::Range(0, count);
  if (_TEXT_CHAT) _TEXT_CHAT->SetText(_footerTextList[static_cast<size_t>(index)]);
  _chatTextX = 0;
}

void CommonFooter::SetFooterText(const std::string& text) {
  _footerTextList.assign(1, text);
  lotteryFotterText();
}

void CommonFooter::SetFooterText(int32_t displayId) {
  _footerTextList.clear();
  const std::string label = FormatOrUnchanged("footer_text_{0}", displayId);
  std::string text = QoTextExtentions::ID2Text::ToText(label);
  // A result equal to the label counts as no text: display id 12 that yields "footer_text_12" goes
  // on to the server's messages.
  if (!text.empty() && text != label) {
    _footerTextList.push_back(std::move(text));
    lotteryFotterText();
    return;
  }
  if (const auto& messages = User::footerMessage()) {
    // Once the server has an entry for this screen, the empty ticker below is no longer
    // considered, even if no message is in period.
    if (auto entry = messages->find(displayId); entry != messages->end()) {
      for (const auto& message : entry->second)
        if (message && app::TimeManager::CheckInPeriod(message->begin_at, message->end_at))
          _footerTextList.push_back(message->message);
      // None in period: the list stays empty and the ticker keeps what it shows.
      lotteryFotterText();
      return;
    }
  }
  SetFooterTextEmpty();
}

void CommonFooter::SetFooterTextEmpty() {
  // One empty entry and not an empty list: with an empty list the pick returns early and the old
  // text would stay.
  _footerTextList.assign(1, std::string());
  lotteryFotterText();
}

ENGINE_REGISTER_TYPE(CommonFooter);

}  // namespace OutGame
