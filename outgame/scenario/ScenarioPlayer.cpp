/*
 * Passes the host's scenario calls to the stage's script manager, which is looked up anew for each
 * call because it may come and go with the scene. Without a manager, a script or a black fade
 * still runs its callback, so the host is not left waiting; the other manager calls do nothing.
 */
#include "outgame/scenario/ScenarioPlayer.h"

#include "app/ServiceSlot.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "outgame/scenario/ScenarioObjectBase.h"
#include "outgame/scenario/ScenarioScriptManager.h"

namespace OutGame {
namespace {

ScenarioScriptManager* Manager() {
  return ScenarioScriptManager::IsExist() ? ScenarioScriptManager::Instance() : nullptr;
}

}  // namespace

void ScenarioPlayer::Install() {
  // A player already in the slot stays, so repeated calls keep the same object.
  if (dynamic_cast<ScenarioPlayer*>(app::ServiceSlot<IScenarioScriptManager>::Get())) return;
  app::ServiceSlot<IScenarioScriptManager>::Set(std::make_shared<ScenarioPlayer>());
}

engine::Routine ScenarioPlayer::BeginScript(std::string fileName, std::function<void()> endCallback, bool skipEnable) {
  ScenarioScriptManager* manager = Manager();
  if (!manager) {
    // A scene without a stage cannot run the story; the caller goes on as if it had ended.
    engine::Debug::LogError("no scenario stage to run '" + fileName + "'");
    // The callback thus comes a frame later and not from inside the caller's start of the routine.
    co_await engine::WaitForNextFrame{};
    if (endCallback) endCallback();
    co_return;
  }
  co_await manager->BeginScript(std::move(fileName), std::move(endCallback), skipEnable);
}

void ScenarioPlayer::FadeOutBGM() {
  if (ScenarioScriptManager* manager = Manager()) manager->FadeOutBGM();
}

void ScenarioPlayer::FadeOutBlack(std::function<void()> callback) {
  if (ScenarioScriptManager* manager = Manager())
    manager->FadeOutBlack(std::move(callback));
  else if (callback)
    callback();
}

void ScenarioPlayer::UnloadData() {
  if (ScenarioScriptManager* manager = Manager()) manager->UnloadData();
}

void ScenarioPlayer::PlayAnim(engine::SceneObject* object, const std::string& name, std::function<void()> callback) {
  auto* base = object ? object->GetComponent<ScenarioObjectBase>() : nullptr;
  // The object base does not call back when it has no animator, so such an object takes the legacy
  // path.
  if (base && base->anim()) {
    base->PlayAnim(name, std::move(callback));
    return;
  }
  _legacyAnimations.PlayAnim(object, name, std::move(callback));
}

}  // namespace OutGame
