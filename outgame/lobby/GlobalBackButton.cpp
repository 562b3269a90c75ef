/*
 * Turns one press of back into at most one action. OnPressBack first passes the disabled flag and
 * the input lock, then tries its targets in order and returns at the first that applies. The
 * scene's handler lives in a static outside any button instance, so it can be set or queried while
 * no button exists.
 */
#include "outgame/lobby/GlobalBackButton.h"

#include "app/ISceneChangeState.h"
#include "app/ISignedInPlayer.h"
#include "app/ISystemSoundPlayer.h"
#include "app/InputController.h"
#include "app/ServiceSlot.h"
#include "app/sound/PlayerID.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventMethods.h"
#include "outgame/lobby/GlobalMenuButton.h"
#include "outgame/lobby/LobbyRouter.h"
#include "ui/OutOfWindow.h"

namespace OutGame {

namespace {

LobbyRoute<void()>& PressBackHandler() {
  static LobbyRoute<void()> handler;
  static engine::ResetHookRegistration reset([] { handler.Clear(); });
  return handler;
}

}  // namespace

void GlobalBackButton::SetOnPressBackButton(std::function<void()> handler, engine::Object* owner) {
  PressBackHandler().Set(std::move(handler), owner);
}

bool GlobalBackButton::hasOnPressBackButton() { return PressBackHandler().IsSet(); }

void GlobalBackButton::OnInitialize() {
  if (auto* button = GetComponent<engine::Button>()) {
    engine::Ref<GlobalBackButton> self(this);
    button->onClick().AddListener([self] {
      if (self) self->OnPressBack();
    });
  }
}

void GlobalBackButton::OnPressBack() {
  if (_isDisabled) return;
  // A refused lock ends the press before the sound and before any action, so a quick second press
  // cannot close two windows.
  if (!app::InputController::Lock(GetSceneObject(), LOCK_TIME)) return;
  if (app::ISystemSoundPlayer* sound = app::ServiceSlot<app::ISystemSoundPlayer>::Get())
    sound->PlaySystemSE(SE_NAME, static_cast<int>(Sound::PlayerID::SE2), false);

  // An open window takes the whole press; the scene's handler is reached only by a later one.
  if (BaseSystem::UI::OutOfWindow::IsExist() && BaseSystem::UI::OutOfWindow::Instance()->IsWindowExist()) {
    BaseSystem::UI::OutOfWindow::Instance()->Close();
    return;
  }
  if (LobbyRoute<void()>& handler = PressBackHandler(); handler.IsSet()) {
    // Copied: the handler may change scenes and rebind the button.
    LobbyRoute<void()> run = handler;
    run();
    return;
  }
  // Returns even when no scene changer is registered, so a button with its own target never falls
  // through to the base camp.
  if (!_nextSceneName.empty()) {
    if (app::ISceneChangeState* changer = app::ServiceSlot<app::ISceneChangeState>::Get())
      changer->ChangeScene(_nextSceneName, TRANSITION_TIME, false);
    return;
  }
  // With no player service, or before the tutorial is done, the press ends with just the sound.
  const app::ISignedInPlayer* player = app::ServiceSlot<app::ISignedInPlayer>::Get();
  if (player && player->isTutorialDone()) GlobalMenuButton::ToBaseCamp();
}

ENGINE_REGISTER_TYPE(GlobalBackButton);
ENGINE_REGISTER_EVENT_METHOD(GlobalBackButton, OnPressBack);

}  // namespace OutGame
