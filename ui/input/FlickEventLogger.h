#pragma once
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Text.h"
#include "ui/gestures/FlickEventHandler.h"

namespace CustomEvent_Sample {

// Writes every flick into a text; a new drag empties it.
class FlickEventLogger : public Gestures::FlickEventHandler, public engine::IBeginDragHandler {
 public:
  engine::Ref<engine::Text> text;

  void OnBeginDrag(engine::PointerEventData& eventData) override;

  static void DescribeFields(auto& f) {
    Gestures::FlickEventHandler::DescribeFields(f);
    f.Field("text", &FlickEventLogger::text);
  }

 protected:
  void OnFlick(Gestures::FlickEventData& data) override;
};

}  // namespace CustomEvent_Sample
