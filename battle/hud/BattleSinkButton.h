#pragma once
#include <functional>

#include "battle/actors/IActorPresentation.h"
#include "ui/SinkButton.h"
#include "ui/input/IPointerLongPressHandler.h"

namespace Battle::Hud {

// The button of every HUD control: a sinking button whose completed tap is its
// press-animation-done event. Its release plays a battle sound in place of the toolkit's.
class BattleSinkButton : public BaseSystem::UI::SinkButton, public BaseSystem::CustomEvents::IPointerLongPressHandler {
 public:
  BattleSinkButton() { SetSeClipName(""); }

  // SE_NONE releases silently.
  SEIndex seIndex = SEIndex::SE_BTL_ENTER;
  // Runs on a long press, when set.
  std::function<void()> onPressd;
  void OnPointerLongPress(engine::PointerEventData&) override {
    if (onPressd) onPressd();
  }
  void OnPointerUp(engine::PointerEventData& eventData) override;

  static void DescribeFields(auto& f) {
    BaseSystem::UI::SinkButton::DescribeFields(f);
    f.Field("seIndex", &BattleSinkButton::seIndex);
  }
};

}  // namespace Battle::Hud
