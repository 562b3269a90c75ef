/*
 * Forwards a received flick to the _onFlick listeners, and drops it while the component is
 * inactive or disabled.
 */
#include "ui/input/FlickEventHandler.h"

#include "engine/SceneObject.h"

namespace BaseSystem::CustomEvents {

void FlickEventHandler::OnPointerFlick(FlickEventData& eventData) {
  if (!IsActiveAndEnabled()) return;
  _onFlick.Invoke(eventData);
}

ENGINE_REGISTER_TYPE(FlickEventHandler);

}  // namespace BaseSystem::CustomEvents
