/*
 * Holds the start-up, back handling and readiness steps of lobby scenes as free functions, to
 * which the scene template passes its callbacks. WaitInitializing runs the callback that binds the
 * buttons and sets the CurrentScene flag, and WaitAndFadeIn polls that same flag before showing
 * the bars. The version returned by BindBack has to be kept and handed to ClearEscape when the
 * scene ends.
 */
#include "outgame/lobby/SceneOutGameBase.h"

#include <utility>

#include "app/EscapeButtonObserver.h"
#include "app/GameApp.h"
#include "app/ISceneChangeState.h"
#include "app/ISignedInPlayer.h"
#include "app/InputController.h"
#include "app/InputStateHolder.h"
#include "app/ServiceSlot.h"
#include "outgame/lobby/CommonStatusBar.h"
#include "outgame/lobby/GlobalBackButton.h"
#include "outgame/lobby/GlobalMenuButton.h"
#include "ui/input/ExtendedInputModule.h"

namespace OutGame::SceneOutGame {

engine::Routine WaitInitializing(engine::Ref<engine::Behaviour> scene, std::function<void()> onReady) {
  app::InputStateHolder block(app::InputStateHolder::State::Disable);
  while (!app::GameApp::isReady()) co_await engine::WaitForNextFrame{};
  // The scene may have been destroyed during the wait. The block is still held here, so the
  // bindings are in place before input returns.
  if (scene && onReady) onReady();
  block.Dispose();
}

engine::Routine WaitAndFadeIn() {
  while (!CurrentScene::isInisialized()) co_await engine::WaitForNextFrame{};
  CommonStatusBar::FadeIn();
}

uint64_t BindBack(std::function<void()> onPressBack, std::function<void()> onEscape, engine::Object* scene) {
  GlobalBackButton::SetOnPressBackButton(std::move(onPressBack), scene);
  app::EscapeButtonObserver::SetCallback(std::move(onEscape));
  return app::EscapeButtonObserver::CallbackVersion();
}

void BindChangeScene(std::function<void()> onChangeScene, engine::Object* scene) {
  GlobalMenuButton::SetOnChangeScene(std::move(onChangeScene), scene);
}

// Version 0 belongs to a scene that ended before it bound anything. If a scene holds version 4 and
// a later binding has moved the current version to 5, the newer callback stays.
void ClearEscape(uint64_t version) {
  // A scene loaded before this one was destroyed may already hold the key.
  if (version == 0 || app::EscapeButtonObserver::CallbackVersion() != version) return;
  app::EscapeButtonObserver::SetCallback(nullptr);
}

void Escape() {
  if (!GlobalBackButton::IsExist()) return;
  BaseSystem::CustomEvents::ExtendedInputModule* module = BaseSystem::CustomEvents::ExtendedInputModule::instance();
  if (!module || !module->Enabled()) return;
  if (!app::InputController::IsEnable()) return;
  GlobalBackButton::Instance()->OnPressBack();
}

// Without a signed-in player service the press does nothing, just as during the tutorial.
void PressBack() {
  const app::ISignedInPlayer* player = app::ServiceSlot<app::ISignedInPlayer>::Get();
  if (player && player->isTutorialDone()) GlobalMenuButton::ToBaseCamp();
}

void Ready() {
  if (app::ISceneChangeState* changer = app::ServiceSlot<app::ISceneChangeState>::Get()) changer->ReportReady();
}

bool isReady() {
  const app::ISceneChangeState* changer = app::ServiceSlot<app::ISceneChangeState>::Get();
  return changer && changer->isSceneReady();
}

}  // namespace OutGame::SceneOutGame
