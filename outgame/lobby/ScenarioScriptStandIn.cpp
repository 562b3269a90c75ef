/*
 * Answers scenario requests by timing alone: a script is a wait, a black fade is an immediate
 * callback, and PlayAnim is the one request that touches a real component. Requests are noted in
 * the public counters and lists before their callbacks run, so a callback already finds its own
 * request recorded.
 */
#include "outgame/lobby/ScenarioScriptStandIn.h"

#include <memory>

#include "app/ServiceSlot.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animation.h"

namespace OutGame {
namespace {

// The name is taken by value because this routine outlives the PlayAnim call, which holds it only
// by reference.
engine::Routine WaitForAnimation(engine::Ref<engine::Animation> animation, std::string name, std::function<void()> callback) {
  while (animation && animation->IsPlaying(name)) co_await engine::WaitForNextFrame{};
  if (callback) callback();
}

}  // namespace

void ScenarioScriptStandIn::InstallIfMissing() {
  if (app::ServiceSlot<IScenarioScriptManager>::Get()) return;
  app::ServiceSlot<IScenarioScriptManager>::Set(std::make_shared<ScenarioScriptStandIn>());
}

engine::Routine ScenarioScriptStandIn::BeginScript(std::string fileName, std::function<void()> endCallback, bool skipEnable) {
  begun.push_back({fileName, skipEnable});
  // Never inside the call: the host reports itself ready after starting the script.
  if (scriptTime > 0)
    co_await engine::WaitForSeconds{scriptTime};
  else
    co_await engine::WaitForNextFrame{};
  if (endCallback) endCallback();
}

void ScenarioScriptStandIn::FadeOutBlack(std::function<void()> callback) {
  ++blackFadeOuts;
  if (callback) callback();
}

void ScenarioScriptStandIn::PlayAnim(engine::SceneObject* object, const std::string& name, std::function<void()> callback) {
  animations.push_back(name);
  auto* animation = object ? object->GetComponent<engine::Animation>() : nullptr;
  // Three cases end at once: no component, a clip that Play refuses, and a component that is not
  // active and enabled.
  if (!animation || !animation->Play(name) || !animation->IsActiveAndEnabled()) {
    if (callback) callback();
    return;
  }
  // On the animated object, so the wait moves with it between scenes.
  animation->StartRoutine(WaitForAnimation(engine::Ref<engine::Animation>(animation), name, std::move(callback)));
}

}  // namespace OutGame
