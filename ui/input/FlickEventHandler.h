#pragma once
#include "engine/Behaviour.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIEvent.h"
#include "ui/input/IPointerFlickHandler.h"

namespace BaseSystem::CustomEvents {

// Raises onFlick on the extended input module's flick. Its empty drag handler makes a press
// on it draggable, which a flick needs.
class FlickEventHandler : public engine::Behaviour, public IPointerFlickHandler, public engine::IDragHandler {
 public:
  class FlickedEvent : public engine::UIEvent<FlickEventData&> {};

  FlickedEvent& onFlick() { return _onFlick; }

  void OnPointerFlick(FlickEventData& eventData) override;
  void OnDrag(engine::PointerEventData&) override {}

  static void DescribeFields(auto& f) { f.Field("_onFlick", &FlickEventHandler::_onFlick); }

 private:
  FlickedEvent _onFlick;
};

}  // namespace BaseSystem::CustomEvents
