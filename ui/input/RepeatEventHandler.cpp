/*
 * Forwards each repeat to the _onFlick listeners without the pointer data, unless inactive or
 * disabled.
 */
#include "ui/input/RepeatEventHandler.h"

#include "engine/SceneObject.h"

namespace BaseSystem::CustomEvents {

void RepeatEventHandler::OnPointerRepeat(engine::PointerEventData&) {
  if (!IsActiveAndEnabled()) return;
  _onFlick.Invoke();
}

ENGINE_REGISTER_TYPE(RepeatEventHandler);

}  // namespace BaseSystem::CustomEvents
