/*
 * Moves a row of tabs to a new selection. A toggle event passes the enable check into
 * UpdateTabButtonState, which restyles each child and then either snaps the chosen tab's toggle or
 * starts a routine. That routine enlarges a temporary copy of the tab's image and fades its colour
 * for about half a second, then destroys it.
 */
#include "ui/QoTypeSelector.h"

#include "app/ILobbyServices.h"
#include "app/ServiceSlot.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "ui/MirrorImage.h"
#include "ui/OutlineBurst.h"
#include "ui/ToggleSwitch.h"

namespace QoUI {

ENGINE_REGISTER_TYPE(QoTypeSelector);

void QoTypeSelector::OnChangeToggle(int index, bool /*isOn*/) {
  if (_isEnable) UpdateTabButtonState(index, false);
}

void QoTypeSelector::UpdateTabButtonState(int selected, bool isDirect) {
  engine::Transform* row = GetTransform();
  for (int i = 0; i < row->ChildCount(); ++i) {
    engine::Transform* tab = row->GetChild(i);
    const bool isSelected = i == selected;
    if (auto* outline = tab->GetSceneObject()->GetComponentInChildren<BaseSystem::UI::OutlineBurst>(true))
      outline->SetEffectParams(isSelected ? "TabOn" : "TabOff");
    // Runs before selectedButton changes, so an override still reads the former selection there.
    UpdateButton(i, isSelected);
    if (!isSelected) continue;
    if (isDirect) {
      if (auto* toggle = tab->GetSceneObject()->GetComponent<BaseSystem::UI::ToggleSwitch>()) {
        toggle->SetFlag(true);
        toggle->NormalizeToggleSwitch();
      }
    } else if (tab->GetSceneObject()->ActiveInHierarchy()) {
      // On the lobby manager, so the highlight runs on when the selector goes away.
      app::ILobbyServices* lobby = app::ServiceSlot<app::ILobbyServices>::Get();
      engine::Behaviour* host = lobby ? lobby->RoutineHost() : nullptr;
      if (!host) host = this;
      host->StartRoutine(SelectedAnimationRoutine(tab, animationScalePercentage));
    }
  }
  selectedButton = selected;
}

// Static and working from its own Ref and scale, so it needs nothing of the selector once started.
engine::Routine QoTypeSelector::SelectedAnimationRoutine(engine::Ref<engine::Transform> tab, float scalePercentage) {
  if (!tab) co_return;
  auto* image = tab->GetSceneObject()->GetComponent<engine::Image>();
  if (!image) co_return;
  app::ILobbyServices* lobby = app::ServiceSlot<app::ILobbyServices>::Get();
  engine::SceneObject* copyObject = lobby ? lobby->InstantiateTemplate("MirrorImage", tab.Get()) : nullptr;
  if (!copyObject) co_return;
  engine::Ref<engine::SceneObject> copy(copyObject);
  engine::Ref<BaseSystem::UI::MirrorImage> mirror(copyObject->GetComponent<BaseSystem::UI::MirrorImage>());
  if (mirror) mirror->SetSourceImage(image);
  float t = 0;
  co_await engine::WaitForNextFrame{};
  // The copy may be destroyed elsewhere during a wait, so it is tested again each frame.
  while (copy) {
    t += engine::Time::DeltaTime();
    // The factor 2 * t reaches 1 at 0.5 seconds, when the copy is destroyed; with the default
    // percentage of 0.5 the scale is then 1 + 0.5 * 0.5 = 1.25.
    if (mirror) mirror->SetColor(engine::Color::Lerp(engine::Color(0.7F, 0.7F, 0.5F, 1), engine::Color(0, 0, 0, 1), 2 * t));
    const float scale = 1 + t * scalePercentage;
    copy->GetTransform()->SetLocalScale({scale, scale, 1});
    if (t >= 0.5F) {
      engine::Destroy(copy.Get());
      co_return;
    }
    co_await engine::WaitForNextFrame{};
  }
}

}  // namespace QoUI
