/*
 * Tells a click from a long press: pointer down restarts the timer, Update advances it, and
 * whichever comes first, release or timeout, ends the press.
 */
#include "ui/input/LongPressEvent.h"

#include "engine/Time.h"
#include "engine/SceneObject.h"

namespace BaseSystem::CustomEvents {

void LongPressEvent::OnPointerDown(engine::PointerEventData&) {
  _pressed = true;
  _time = 0;
}

void LongPressEvent::OnPointerUp(engine::PointerEventData&) {
  if (_pressed && triggerTime > _time) onClick.Invoke();
  _pressed = false;
}

void LongPressEvent::Update() {
  if (!_pressed) return;
  _time += engine::Time::DeltaTime();
  if (_time >= triggerTime) {
    onLongPress.Invoke();
    // Ending the press here keeps later frames from raising onLongPress again while the pointer is
    // still held.
    _pressed = false;
  }
}

ENGINE_REGISTER_TYPE(LongPressEvent);

}  // namespace BaseSystem::CustomEvents
