#include "ui/ZoomInPanel.h"

#include <algorithm>

#include "app/ISystemSoundPlayer.h"
#include "app/ServiceSlot.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "foundation/geometry/ExAnimationCurve.h"
#include "ui/UIGlobalData.h"

namespace BaseSystem::UI {

using EngineExtensions::ExAnimationCurve;

void ZoomInPanel::Awake() {
  QoWindow::Awake();
  float scale = _initialState == WindowState::Open ? 1.0F : 0.0F;
  transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
  engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
  if (!group) group = GetSceneObject()->AddComponent<engine::CanvasGroup>();
  _myCanvasGroup = group;
}

float ZoomInPanel::animationTime() const {
  const UIGlobalData* settings = UIGlobalData::data();
  return std::max(ExAnimationCurve::GetEndTime(settings->zoomInPanelScaleX),
                  ExAnimationCurve::GetEndTime(settings->zoomInPanelScaleY));
}

bool ZoomInPanel::Process() {
  const UIGlobalData* settings = UIGlobalData::data();
  const float t = _time;
  const bool closing = isClose();
  auto at = [t, closing](const engine::AnimationCurve& curve, float end) { return curve.Evaluate(closing ? end - t : t); };
  const float endX = ExAnimationCurve::GetEndTime(settings->zoomInPanelScaleX);
  const float endY = ExAnimationCurve::GetEndTime(settings->zoomInPanelScaleY);
  const float endA = ExAnimationCurve::GetEndTime(settings->zoomInPanelAlpha);
  transform()->SetLocalScale(engine::Vector3(at(settings->zoomInPanelScaleX, endX), at(settings->zoomInPanelScaleY, endY), 1));
  if (_myCanvasGroup) _myCanvasGroup->SetAlpha(at(settings->zoomInPanelAlpha, endA));
  if (t >= endX && t >= endY && t >= endA) return false;
  _time += engine::Time::DeltaTime();
  return true;
}

void ZoomInPanel::OnOpen() {
  QoWindow::OnOpen();
  if (_seClipName.empty()) return;
  if (app::ISystemSoundPlayer* sound = app::ServiceSlot<app::ISystemSoundPlayer>::Get()) sound->PlaySystemSE(_seClipName);
}

void ZoomInPanel::OnClose() { QoWindow::OnClose(); }

void ZoomInPanel::OnAnimetionStart() {
  if (_myCanvasGroup) _myCanvasGroup->SetBlocksRaycasts(false);
}

void ZoomInPanel::OnAnimetionEnd() {
  if (_myCanvasGroup) _myCanvasGroup->SetBlocksRaycasts(true);
}

ENGINE_REGISTER_TYPE(ZoomInPanel);

}  // namespace BaseSystem::UI
