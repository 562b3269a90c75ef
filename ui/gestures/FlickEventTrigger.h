#pragma once
#include "engine/math/Vector2.h"
#include "engine/ui/UIEvent.h"
#include "ui/gestures/FlickEventHandler.h"

namespace Gestures {

// Raises onFlick with the direction and the stroke of every flick on its object.
class FlickEventTrigger : public FlickEventHandler {
 public:
  class FlickEvent : public engine::UIEvent<MoveDirection8, engine::Vector2> {};

  FlickEvent onFlick;

  static void DescribeFields(auto& f) {
    FlickEventHandler::DescribeFields(f);
    f.Field("onFlick", &FlickEventTrigger::onFlick);
  }

 protected:
  void OnFlick(FlickEventData& data) override;
};

}  // namespace Gestures
