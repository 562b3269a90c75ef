/*
 * Animates a window open and closed and routes the ways of dismissing it into CancelAction. OnOpen
 * and OnClose shut the touch gates, Process advances the curves on each call, and its last step
 * opens the gates again.
 */
#include "battle/hud/Window.h"

#include <algorithm>

#include "battle/hud/BattleUIManager.h"
#include "battle/hud/TurnBattleUI.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "foundation/geometry/ExAnimationCurve.h"
#include "ui/UIGlobalData.h"

namespace Battle::Hud {

using BaseSystem::UI::UIGlobalData;
using BaseSystem::UI::WindowState;
using BaseSystem::EngineExtensions::ExAnimationCurve;

void Window::Awake() {
  QoWindow::Awake();
  // A window that doesn't begin opened starts at scale zero, so it isn't seen at full size before
  // its opening animation.
  const float scale = _initialState == WindowState::Opened ? 1.0f : 0.0f;
  transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
}

void Window::Initialize() {
  engine::Ref<Window> self(this);
  // The listeners are added without removing earlier ones, so a second Initialize would make one
  // tap close the window twice.
  if (outSideBG) outSideBG->onClick().AddListener([self] {
    if (self) self->CloseTouchOutWindow();
  });
  if (closeButton) closeButton->onAnimationDone().AddListener([self](engine::Object* sender) {
    if (self) self->CancelAction(sender);
  });
  SetOnTapOutOfWindow([self] {
    if (self) self->CloseTouchOutWindow();
  });
}

void Window::CancelAction(engine::Object*) { QoWindow::Close(); }

void Window::CloseTouchOutWindow() {
  if (!isCloseTouchOutSideBG) return;
  if (onCancelCloseFromTouchOutside) onCancelCloseFromTouchOutside();
  // A tap outside has no sender, so overrides of CancelAction must accept null.
  CancelAction(nullptr);
}

void Window::SetCloseButtonActive(bool active) {
  if (closeButton) closeButton->GetSceneObject()->SetActive(active);
}

engine::RectTransform* Window::cachedTransform() {
  if (!rectTransform_) rectTransform_ = dynamic_cast<engine::RectTransform*>(transform());
  return rectTransform_.Get();
}

float Window::animationTime() const {
  const UIGlobalData* settings = UIGlobalData::data();
  return std::max(ExAnimationCurve::GetEndTime(settings->zoomInPanelScaleX),
                  ExAnimationCurve::GetEndTime(settings->zoomInPanelScaleY));
}

bool Window::Process() {
  const UIGlobalData* settings = UIGlobalData::data();
  const float t = _time;
  const bool closing = isClose();
  const float endX = ExAnimationCurve::GetEndTime(settings->zoomInPanelScaleX);
  const float endY = ExAnimationCurve::GetEndTime(settings->zoomInPanelScaleY);
  const float endA = ExAnimationCurve::GetEndTime(settings->zoomInPanelAlpha);
  // Closing plays the same curves backwards: with an end of 0.3, a time of 0.1 reads the curve at
  // 0.2.
  auto at = [t, closing](const engine::AnimationCurve& curve, float end) { return curve.Evaluate(closing ? end - t : t); };
  transform()->SetLocalScale(engine::Vector3(at(settings->zoomInPanelScaleX, endX), at(settings->zoomInPanelScaleY, endY), 1));
  if (canvasGroup) canvasGroup->SetAlpha(at(settings->zoomInPanelAlpha, endA));
  // Tested after the values are applied, so the final scale and alpha are set before the animation
  // stops. All three curves must have ended, including alpha, which animationTime leaves out.
  if (t >= endX && t >= endY && t >= endA) {
    SetTouchGates(true);
    return false;
  }
  _time += engine::Time::DeltaTime();
  return true;
}

void Window::OnOpen() {
  QoWindow::OnOpen();
  SetTouchGates(false);
}

void Window::OnClose() {
  QoWindow::OnClose();
  SetTouchGates(false);
}

void Window::SetTouchGates(bool open) {
  if (canvasGroup) canvasGroup->SetBlocksRaycasts(open);
  BattleUIManager* manager = BattleUIManager::Instance();
  TurnBattleUI* turn = manager ? manager->turnUI.Get() : nullptr;
  // This is the same flag that TurnBattleUI::SetTouchGate writes, and the last write wins. Without
  // a turn interface only the window's own group changes.
  if (engine::CanvasGroup* gate = turn ? turn->cachedCanvasGroup() : nullptr) gate->SetBlocksRaycasts(open);
}

ENGINE_REGISTER_TYPE(Window);

}  // namespace Battle::Hud
