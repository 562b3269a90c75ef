/*
 * Sends left clicks and submits through one guarded press; a submit also shows the pressed state
 * until a timed routine restores the current one.
 */
#include "engine/ui/Button.h"

#include "engine/SceneObject.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

void Button::Press() {
  if (!IsActive() || !IsInteractable()) return;
  onClick_.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.Button() != PointerEventData::InputButton::Left) return;
  Press();
}

void Button::OnSubmit(BaseEventData&) {
  Press();
  // Asked again because a click listener may just have disabled or hidden the button.
  if (!IsActive() || !IsInteractable()) return;
  DoStateTransition(SelectionState::Pressed, false);
  StartRoutine(FinishSubmit(Colors().fadeDuration));
}

Routine Button::FinishSubmit(float fadeTime) {
  co_await WaitForSecondsRealtime{fadeTime};
  DoStateTransition(CurrentSelectionState(), false);
}

ENGINE_REGISTER_TYPE(Button);

}  // namespace engine
