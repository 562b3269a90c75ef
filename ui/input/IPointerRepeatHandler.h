#pragma once
#include "engine/ui/ExecuteEvents.h"

namespace BaseSystem::CustomEvents {

// Receives the repeats of a held press: one at the press, then after the repeat wait and at
// every interval while the pointer stays on the object.
class IPointerRepeatHandler : public virtual engine::IEventSystemHandler {
 public:
  virtual void OnPointerRepeat(engine::PointerEventData& eventData) = 0;
};

class PointerRepeat {
 public:
  static const engine::EventFunction<IPointerRepeatHandler>& pointerRepeatHandler() {
    static const engine::EventFunction<IPointerRepeatHandler> function =
        [](IPointerRepeatHandler& handler, engine::BaseEventData& data) {
          handler.OnPointerRepeat(engine::ExecuteEvents::ValidateEventData<engine::PointerEventData>(data));
        };
    return function;
  }
};

}  // namespace BaseSystem::CustomEvents
