#pragma once
#include "engine/ui/ExecuteEvents.h"
#include "ui/input/FlickEventData.h"

namespace BaseSystem::CustomEvents {

// Receives a flick: a drag released soon after its press, sent to the nearest flick handler
// at or above the object under the pointer instead of the end of the drag.
class IPointerFlickHandler : public virtual engine::IEventSystemHandler {
 public:
  virtual void OnPointerFlick(FlickEventData& eventData) = 0;
};

class PointerFlick {
 public:
  static const engine::EventFunction<IPointerFlickHandler>& pointerFlickHandler() {
    static const engine::EventFunction<IPointerFlickHandler> function =
        [](IPointerFlickHandler& handler, engine::BaseEventData& data) {
          handler.OnPointerFlick(engine::ExecuteEvents::ValidateEventData<FlickEventData>(data));
        };
    return function;
  }
};

}  // namespace BaseSystem::CustomEvents
