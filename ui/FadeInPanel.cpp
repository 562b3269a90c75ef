/*
 * Fades a window by writing a curve's value, scaled by the template's alpha, to its canvas group.
 * Process makes one step per call and reports whether the fade goes on, while the start and end
 * hooks turn raycasts off and on around it.
 */
#include "ui/FadeInPanel.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "foundation/geometry/ExAnimationCurve.h"
#include "ui/UIGlobalData.h"

namespace BaseSystem::UI {

using EngineExtensions::ExAnimationCurve;

void FadeInPanel::Awake() {
  QoWindow::Awake();
  engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
  if (!group) group = GetSceneObject()->AddComponent<engine::CanvasGroup>();
  _canvasGroup = group;
  // Read before the next line overwrites it: a template alpha of 0.8 turns a curve value of 0.5
  // into 0.4.
  _alphaLimit = group->Alpha();
  group->SetAlpha(_initialState == WindowState::Open ? _alphaLimit : 0.0F);
}

const engine::AnimationCurve& FadeInPanel::curve() const {
  const UIGlobalData* settings = UIGlobalData::data();
  return isOpen() ? settings->commonBoardFadeInCurve : settings->commonBoardFadeOutCurve;
}

float FadeInPanel::animationTime() const { return ExAnimationCurve::GetEndTime(curve()); }

bool FadeInPanel::Process() {
  const engine::AnimationCurve& current = curve();
  if (_canvasGroup) _canvasGroup->SetAlpha(current.Evaluate(_time) * _alphaLimit);
  // Tested after the alpha is written, so the curve's value at or past its end is still applied.
  if (_time >= ExAnimationCurve::GetEndTime(current)) return false;
  _time += engine::Time::DeltaTime();
  return true;
}

void FadeInPanel::OnAnimetionStart() {
  if (_canvasGroup) _canvasGroup->SetBlocksRaycasts(false);
}

void FadeInPanel::OnAnimetionEnd() {
  // A panel that ended at alpha 0 stays out of the way of touches.
  if (_canvasGroup) _canvasGroup->SetBlocksRaycasts(_canvasGroup->Alpha() != 0.0F);
}

ENGINE_REGISTER_TYPE(FadeInPanel);

}  // namespace BaseSystem::UI
