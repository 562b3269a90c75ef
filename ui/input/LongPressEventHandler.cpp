/*
 * Forwards a long press to the _onLongPress listeners without the pointer data, and ignores it
 * while inactive or disabled.
 */
#include "ui/input/LongPressEventHandler.h"

#include "engine/SceneObject.h"

namespace BaseSystem::CustomEvents {

void LongPressEventHandler::OnPointerLongPress(engine::PointerEventData&) {
  if (!IsActiveAndEnabled()) return;
  _onLongPress.Invoke();
}

ENGINE_REGISTER_TYPE(LongPressEventHandler);

}  // namespace BaseSystem::CustomEvents
