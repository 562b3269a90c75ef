#pragma once
#include <functional>

#include "ui/SinkButton.h"
#include "ui/input/IPointerLongPressHandler.h"

namespace Battle::Hud {

// The button of every HUD control: a sinking button whose completed tap is its
// press-animation-done event.
class BattleSinkButton : public BaseSystem::UI::SinkButton, public BaseSystem::CustomEvents::IPointerLongPressHandler {
 public:
  // Runs on a long press, when set.
  std::function<void()> onPressd;
  void OnPointerLongPress(engine::PointerEventData&) override {
    if (onPressd) onPressd();
  }
};

}  // namespace Battle::Hud
