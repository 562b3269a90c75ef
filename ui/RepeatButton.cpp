/*
 * Passes a press repeat on as a click only while the button is active and interactable.
 */
#include "ui/RepeatButton.h"

#include "engine/SceneObject.h"

namespace BaseSystem::UI {

ENGINE_REGISTER_TYPE(RepeatButton);

void RepeatButton::OnPointerRepeat(engine::PointerEventData& /*eventData*/) {
  if (IsActive() && IsInteractable()) onClick().Invoke();
}

}  // namespace BaseSystem::UI
