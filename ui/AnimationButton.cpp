/*
 * Drives a press animation from pointer events and frame updates. Pointer events flip the press
 * state and restart the clock, Update advances it and calls the subclass's Process, and nothing
 * animates until the initialization routine has finished.
 */
#include "ui/AnimationButton.h"

#include "app/InputController.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/PointerEventData.h"
#include "foundation/geometry/ExAnimationCurve.h"

namespace BaseSystem::UI {

void AnimationButton::OnEnable() {
  engine::Selectable::OnEnable();
  // Deactivation stops a running initialization; it starts again here.
  if (!_isInitialized && !initializing_.IsRunning()) initializing_ = StartRoutine(InitializeCore(this));
}

engine::Routine AnimationButton::InitializeCore(engine::Ref<AnimationButton> self) {
  co_await self->Initialize();
  // The button may be destroyed during the wait, so the reference is tested again before use.
  if (!self) co_return;
  // An empty curve leaves the total at 0, so a press then runs Process once and stops.
  if (self->animationCurve.Length() > 0) self->_totalTime = BaseSystem::EngineExtensions::ExAnimationCurve::GetEndTime(self->animationCurve);
  self->_isInitialized = true;
}

void AnimationButton::Update() {
  if (!_isInitialized || !_isAnimating || !IsInteractable()) return;
  Process();
  // Tested after Process, so the last step runs with the time at or past the end. While the button
  // is not interactable the clock stands still.
  if (_time >= _totalTime)
    _isAnimating = false;
  else
    _time += engine::Time::DeltaTime();
}

void AnimationButton::MirroredRestart() {
  // Reversing midway keeps the pose: released 0.1 s into a 0.3 s curve, the time becomes 0.2 and
  // curveTime() still gives 0.1.
  _time = _isAnimating ? _totalTime - _time : 0;
  _isAnimating = true;
}

void AnimationButton::OnPointerDown(engine::PointerEventData& eventData) {
  engine::Selectable::OnPointerDown(eventData);
  if (!IsInteractable()) return;
  _isPress = true;
  MirroredRestart();
  OnPressed();
}

void AnimationButton::OnPointerUp(engine::PointerEventData& eventData) {
  engine::Selectable::OnPointerUp(eventData);
  if (!IsInteractable() || !_isPress) return;
  if (!app::InputController::Lock(GetSceneObject(), 0.5F)) return;
  _isPress = false;
  MirroredRestart();
  if (eventData.ClickCount() > 0) FireTrigger();
}

void AnimationButton::OnPointerExit(engine::PointerEventData& eventData) {
  engine::Selectable::OnPointerExit(eventData);
  if (!_isPress) return;
  // Clearing the press here means a later release outside the button fires nothing.
  _isPress = false;
  MirroredRestart();
}

void AnimationButton::FireTrigger() { onAnimationDone_.Invoke(onAnimationDone_.value.Get()); }

}  // namespace BaseSystem::UI
