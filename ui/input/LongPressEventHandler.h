#pragma once
#include "engine/Behaviour.h"
#include "engine/ui/UIEvent.h"
#include "ui/input/IPointerLongPressHandler.h"

namespace BaseSystem::CustomEvents {

// Raises onLongPress on the extended input module's long press. The module sends it to the
// press object only, so this reacts only on the object that took the press.
class LongPressEventHandler : public engine::Behaviour, public IPointerLongPressHandler {
 public:
  class LongPressEvent : public engine::UIEvent<> {};

  LongPressEvent& onLongPress() { return _onLongPress; }

  void OnPointerLongPress(engine::PointerEventData& eventData) override;

  static void DescribeFields(auto& f) { f.Field("_onLongPress", &LongPressEventHandler::_onLongPress); }

 private:
  LongPressEvent _onLongPress;
};

}  // namespace BaseSystem::CustomEvents
