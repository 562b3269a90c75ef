/*
 * Fires the button's trigger on a repeat event if the button is interactable and the event has a
 * selected object, then flashes the Selectable the press began on.
 */
#include "ui/SinkButtonRepeat.h"

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

namespace BaseSystem::UI {

void SinkButtonRepeat::OnPointerRepeat(engine::PointerEventData& eventData) {
  if (!IsInteractable() || !eventData.SelectedObject()) return;
  FireTrigger();
  engine::SceneObject* pressed = eventData.PointerPress();
  engine::Selectable* selectable = pressed ? pressed->GetComponent<engine::Selectable>() : nullptr;
  if (selectable) StartRoutine(RepeatFlash(engine::Ref<engine::Selectable>(selectable)));
}

engine::Routine SinkButtonRepeat::RepeatFlash(engine::Ref<engine::Selectable> selectable) {
  const engine::Color pressed = selectable->Colors().pressedColor;
  const engine::Color normal = selectable->Colors().normalColor;
  // A channel going from 1.0 pressed to 0.5 normal passes through 0.75.
  const engine::Color steps[] = {pressed, (pressed + normal) * 0.5F, normal};
  bool first = true;
  for (const engine::Color& colour : steps) {
    if (!first) co_await engine::WaitForNextFrame{};
    first = false;
    // Tested again after each wait, since the target may be destroyed between frames; the first
    // colour is set without waiting.
    if (!selectable) co_return;
    if (engine::Image* image = selectable->GetImage()) image->SetColor(colour);
  }
}

ENGINE_REGISTER_TYPE(SinkButtonRepeat);

}  // namespace BaseSystem::UI
