#pragma once
#include "engine/Behaviour.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIEvent.h"

namespace BaseSystem::CustomEvents {

// A long press timed by the scaled frame clock, apart from the input module's own: held for
// `triggerTime` it raises onLongPress; released before, onClick; released after, nothing.
class LongPressEvent : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  engine::UIEvent<> onLongPress;
  engine::UIEvent<> onClick;
  float triggerTime = 0.5F;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

  static void DescribeFields(auto& f) {
    f.Field("onLongPress", &LongPressEvent::onLongPress);
    f.Field("onClick", &LongPressEvent::onClick);
    f.Field("triggerTime", &LongPressEvent::triggerTime);
  }

 protected:
  void Update() override;

 private:
  float _time = 0;
  bool _pressed = false;
};

}  // namespace BaseSystem::CustomEvents
