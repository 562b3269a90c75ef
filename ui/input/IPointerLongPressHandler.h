#pragma once
#include "engine/ui/ExecuteEvents.h"

namespace BaseSystem::CustomEvents {

// Receives the long press of the extended input module: once per press, on the press object.
class IPointerLongPressHandler : public virtual engine::IEventSystemHandler {
 public:
  virtual void OnPointerLongPress(engine::PointerEventData& eventData) = 0;
};

class PointerLongPress {
 public:
  static const engine::EventFunction<IPointerLongPressHandler>& pointerLongPressHandler() {
    static const engine::EventFunction<IPointerLongPressHandler> function =
        [](IPointerLongPressHandler& handler, engine::BaseEventData& data) {
          handler.OnPointerLongPress(engine::ExecuteEvents::ValidateEventData<engine::PointerEventData>(data));
        };
    return function;
  }
};

}  // namespace BaseSystem::CustomEvents
