#include "outgame/lobby/CommonCloseButton.h"

#include "engine/SceneObject.h"
#include "engine/ui/EventMethods.h"
#include "ui/QoWindow.h"

namespace OutGame {

void CommonCloseButton::Awake() {
  // Before the sink button settles, so its release plays this sound.
  SetSeClipName(SE_NAME);
  SinkButton::Awake();
}

void CommonCloseButton::FireTrigger() {
  engine::Ref<CommonCloseButton> self(this);
  SinkButton::FireTrigger();
  if (self) OnClick();
}

void CommonCloseButton::OnClick() {
  if (auto* window = GetSceneObject()->GetComponentInParent<BaseSystem::UI::QoWindow>()) window->Close();
}

ENGINE_REGISTER_TYPE(CommonCloseButton);
ENGINE_REGISTER_EVENT_METHOD(CommonCloseButton, OnClick);

}  // namespace OutGame
