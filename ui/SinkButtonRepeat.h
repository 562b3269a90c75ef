#pragma once
#include "engine/ui/Selectable.h"
#include "ui/SinkButton.h"
#include "ui/input/IPointerRepeatHandler.h"

namespace BaseSystem::UI {

// A sinking button that also clicks on every repeat of a held press, with a short flash.
class SinkButtonRepeat : public SinkButton, public BaseSystem::CustomEvents::IPointerRepeatHandler {
 public:
  void OnPointerRepeat(engine::PointerEventData& eventData) override;

  static void DescribeFields(auto& f) { SinkButton::DescribeFields(f); }

 private:
  // Pressed colour, then halfway back, then the normal colour, one frame each.
  engine::Routine RepeatFlash(engine::Ref<engine::Selectable> selectable);
};

}  // namespace BaseSystem::UI
