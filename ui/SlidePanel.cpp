/*
 * Slides a window by writing its curve's value straight into one anchored axis, on the inherited
 * clock _time, and keeps the panel from taking raycasts between the start and end hooks.
 */
#include "ui/SlidePanel.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "foundation/geometry/ExAnimationCurve.h"

namespace BaseSystem::UI {

using EngineExtensions::ExAnimationCurve;

void SlidePanel::Awake() {
  QoWindow::Awake();
  _rt = dynamic_cast<engine::RectTransform*>(transform());
  engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
  if (!group) group = GetSceneObject()->AddComponent<engine::CanvasGroup>();
  _canvasGroup = group;
  if (_initialState == WindowState::Open) {
    // Start at the end position.
    _time = animationTime();
    Process();
  }
}

float SlidePanel::animationTime() const { return ExAnimationCurve::GetEndTime(_SLIDE_CURVE); }

bool SlidePanel::Process() {
  const float end = ExAnimationCurve::GetEndTime(_SLIDE_CURVE);
  // Closing reads the curve backwards: with an end of 0.3 and a clock of 0.1 it is evaluated at
  // 0.2.
  const float value = _SLIDE_CURVE.Evaluate(isClose() ? end - _time : _time);
  if (_rt) {
    engine::Vector2 position = _rt->AnchoredPosition();
    if (_isHorizontal) position.x = value;
    else position.y = value;
    _rt->SetAnchoredPosition(position);
  }
  // Tested after the position is written, so the finishing step still places the panel.
  if (end < _time) return false;
  _time += engine::Time::DeltaTime();
  return true;
}

void SlidePanel::OnAnimetionStart() {
  if (_canvasGroup) _canvasGroup->SetBlocksRaycasts(false);
}

void SlidePanel::OnAnimetionEnd() {
  if (_canvasGroup) _canvasGroup->SetBlocksRaycasts(true);
}

ENGINE_REGISTER_TYPE(SlidePanel);

}  // namespace BaseSystem::UI
