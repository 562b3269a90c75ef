#include "ui/FadeInPanel.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "foundation/ExAnimationCurve.h"
#include "ui/UIGlobalData.h"

namespace BaseSystem::UI {

using EngineExtensions::ExAnimationCurve;

namespace {
const engine::AnimationCurve& CurveFor(bool closing) {
  const UIGlobalData* settings = UIGlobalData::data();
  return closing ? settings->commonBoardFadeOutCurve : settings->commonBoardFadeInCurve;
}
}  // namespace

void FadeInPanel::Awake() {
  QoWindow::Awake();
  engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
  if (!group) group = GetSceneObject()->AddComponent<engine::CanvasGroup>();
  _canvasGroup = group;
  group->SetAlpha(_initialState == WindowState::Open ? 1.0F : 0.0F);
}

float FadeInPanel::animationTime() const { return ExAnimationCurve::GetEndTime(CurveFor(isClose())); }

bool FadeInPanel::Process() {
  const engine::AnimationCurve& curve = CurveFor(isClose());
  if (_canvasGroup) _canvasGroup->SetAlpha(curve.Evaluate(_time));
  if (_time >= ExAnimationCurve::GetEndTime(curve)) return false;
  _time += engine::Time::DeltaTime();
  return true;
}

ENGINE_REGISTER_TYPE(FadeInPanel);

}  // namespace BaseSystem::UI
