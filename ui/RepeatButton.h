#pragma once
#include "engine/ui/Button.h"
#include "ui/input/IPointerRepeatHandler.h"

namespace BaseSystem::UI {

// A button that also clicks on every repeat of a held press, so holding it keeps clicking.
class RepeatButton : public engine::Button, public CustomEvents::IPointerRepeatHandler {
 public:
  void OnPointerRepeat(engine::PointerEventData& eventData) override;

  static void DescribeFields(auto& f) { engine::Button::DescribeFields(f); }
};

}  // namespace BaseSystem::UI
