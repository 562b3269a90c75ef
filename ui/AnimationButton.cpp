#include "ui/AnimationButton.h"

#include <algorithm>

#include "app/InputController.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/PointerEventData.h"
#include "foundation/ExAnimationCurve.h"

namespace BaseSystem::UI {

void AnimationButton::OnEnable() {
  engine::Button::OnEnable();
  if (_initializeStarted) return;
  _initializeStarted = true;
  StartRoutine(InitializeOnce());
}

engine::Routine AnimationButton::Initialize() { co_return; }

engine::Routine AnimationButton::InitializeOnce() {
  co_await Initialize();
  _totalTime = EngineExtensions::ExAnimationCurve::GetEndTime(animationCurve);
  _isInitialized = true;
}

void AnimationButton::Update() {
  if (!_isInitialized || !_isAnimating || !IsInteractable()) return;
  _time = std::min(_time + engine::Time::DeltaTime(), _totalTime);
  Process();
  if (_time >= _totalTime) _isAnimating = false;
}

void AnimationButton::OnPointerDown(engine::PointerEventData& eventData) {
  engine::Button::OnPointerDown(eventData);
  if (!IsInteractable()) return;
  _isClicked = false;
  _isPress = true;
  RestartClock();
  _isAnimating = true;
  OnPressed();
}

void AnimationButton::OnPointerUp(engine::PointerEventData& eventData) {
  engine::Button::OnPointerUp(eventData);
  if (!IsInteractable() || !_isPress) return;
  if (!app::InputController::Lock(GetSceneObject(), RELEASE_LOCK_TIME)) return;
  _isPress = false;
  RestartClock();
  _isAnimating = true;
  if (eventData.ClickCount() > 0) {
    _isClicked = true;
    OnTrigger();
  }
}

void AnimationButton::OnPointerExit(engine::PointerEventData& eventData) {
  engine::Button::OnPointerExit(eventData);
  if (!_isPress) return;
  _isPress = false;
  RestartClock();
  _isAnimating = true;
}

}  // namespace BaseSystem::UI
