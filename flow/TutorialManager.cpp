/*
 * Moves a new player through stories and battles as a chain of callbacks: a step sets `state`,
 * starts a story or battle and hands over what follows it. Two links of the chain come in through
 * service slots, when the result screen calls OnResultNext and when the mission scene calls
 * OnSecondBattleLaunched. `state` records the progress but does not choose the next step here; the
 * finished mission and the server's flag do. The last story leads to TutorialFinish, which closes
 * the tutorial on the server and leaves for the next scene.
 */
#include "flow/TutorialManager.h"

#include "app/ICommonStatusBar.h"
#include "app/ISceneScenario.h"
#include "flow/SceneChanger.h"
#include "app/ServiceSlot.h"
#include "flow/StartupInitializer.h"
#include "flow/UIFilter.h"
#include "ui/TutorialUIMarker.h"
#include "app/tracking/TrackingTarn.h"
#include "battle/flow/BattleUtility.h"
#include "data/assetbundles/AssetBundleManager.h"
#include "engine/Debug.h"
#include "engine/Scene.h"
#include "net/gameserver/TutorialSeed.h"
#include "net/gameserver/api/Actions.h"
#include "net/gameserver/api/Users.h"
#include "net/lists/APIResponseCache.h"
#include "net/player/User.h"

namespace app {

using AssetBundles::AssetBundleManager;

// `then` is the only link to the next step, so it must run on both paths. The story player's bool
// result is ignored: however the story ended, the tutorial goes on.
void TutorialManager::PlayStory(int32_t option, bool skipEnable, std::function<void()> then) {
  ISceneScenario* scenario = ServiceSlot<ISceneScenario>::Get();
  if (!scenario) {
    // Without the story player there is no story to show: its end follows at once.
    if (then) then();
    return;
  }
  scenario->PlayScenarioIfExist(ISceneScenario::CallScene::Tutorial, option, engine::LoadSceneMode::Single, skipEnable,
                                [then = std::move(then)](bool) {
                                  if (then) then();
                                });
}

void TutorialManager::PlayScenario1() {
  TutorialPreLoad();
  state = TutorialState::Scenario1;
  // The story's callback may come after this component is destroyed; the Ref turns empty then,
  // where a captured raw `this` would dangle.
  engine::Ref<TutorialManager> self(this);
  auto next = [self] {
    if (self) self->OnScenario1End();
  };
  // An account from an earlier attempt has seen the first story: it may skip it.
  if (StartupInitializer::HasStoredAccount()) {
    Ostrel::Network::TutorialSeed::SetUpForTutorial();
    PlayStory(2, true, next);
  } else {
    PlayStory(1, false, next);
  }
}

// The battle scene loads only from the success callback, once the battle has been made. On an
// error the message is logged and `state` stays InGame1.
void TutorialManager::OnScenario1End() {
  if (ICommonStatusBar* bar = ServiceSlot<ICommonStatusBar>::Get()) bar->SetPlayerFace();
  state = TutorialState::InGame1;
  Battle::BattleUtility::CreateTutorialBattle(
      Battle::TutorialMissionID::First, [](const Battle::BattleInfo&) { engine::SceneManager::LoadScene(BATTLE_SCENE); },
      [](const std::string& error) { engine::Debug::LogError("tutorial: the first battle cannot be made: " + error); });
}

void TutorialManager::PlayScenario2() {
  state = TutorialState::Scenario2;
  // Started as its own routine, so the story does not wait for the server's answer to the report.
  StartRoutine(CastKPI1());
  engine::Ref<TutorialManager> self(this);
  PlayStory(3, true, [self] {
    if (!self) return;
    self->state = TutorialState::OutGame;
    // The deck is updated before the change to the mission scene is requested. Without a
    // SceneChanger the state still becomes OutGame, but no scene follows.
    Ostrel::Network::TutorialSeed::UpdateTutorialDeck();
    if (SceneChanger::IsExist()) SceneChanger::Next(MISSION_SCENE, 1.0f, false);
  });
}

void TutorialManager::PlayScenario3() {
  state = TutorialState::Scenario3;
  StartRoutine(CastKPI3());
  engine::Ref<TutorialManager> self(this);
  PlayStory(4, true, [self] {
    if (!self) return;
    self->state = TutorialState::End;
    self->StartRoutine(self->TutorialFinish());
  });
}

void TutorialManager::OnSecondBattleLaunched() {
  state = TutorialState::InGame2;
  StartRoutine(CastKPI2());
}

void TutorialManager::OpenFilter(engine::Transform* parent, const std::vector<std::string>& names) {
  UIFilter::Instance()->Open(parent, names);
}

void TutorialManager::OnInitialize() {
  ServiceSlot<ITutorialResultNext>::Set(this, this);
  ServiceSlot<ITutorialSecondBattle>::Set(this, this);
  ServiceSlot<ITutorialFilterOpener>::Set(this, this);
}

void TutorialManager::OnFinalize() {
  // Each slot is cleared only while it still points here, so finalizing an old instance cannot
  // remove the registration of a newer one.
  if (ServiceSlot<ITutorialResultNext>::Get() == this) ServiceSlot<ITutorialResultNext>::Clear();
  if (ServiceSlot<ITutorialSecondBattle>::Get() == this) ServiceSlot<ITutorialSecondBattle>::Clear();
  if (ServiceSlot<ITutorialFilterOpener>::Get() == this) ServiceSlot<ITutorialFilterOpener>::Clear();
}

// True tells the caller that a story has been started and the tutorial takes over. The server's
// flag is tested first, so finishing mission 0 or 1 after the tutorial is done returns false and
// starts nothing.
bool TutorialManager::OnResultNext(TutorialMission finished) {
  if (Ostrel::Network::User::isTutorialDone()) return false;
  if (finished == TutorialMission::First) {
    PlayScenario2();
    return true;
  }
  if (finished == TutorialMission::Second) {
    PlayScenario3();
    return true;
  }
  return false;
}

engine::Routine TutorialManager::CastKPI(int32_t step) {
  Ostrel::Network::Api::Actions::Requests::TutorialStep request;
  request.step_no = step;
  // The call lives in this frame: it is released when the routine ends, however it ends.
  Ostrel::Network::Api::Actions::TutorialStep call(std::move(request));
  co_await call;
}

// Runs in strict order: the finish call, the tracking event, the refresh of cached responses, then
// the scene change, so the next scene is not requested before the refresh has reported back.
engine::Routine TutorialManager::TutorialFinish() {
  using Ostrel::Network::Api::Users::TutorialFinish;
  Ostrel::Network::TutorialSeed::TutorialCoreAssetCrear();
  TutorialFinish::SetCaching(true);
  {
    // The inner block ends the call object's life before the refresh starts, rather than keeping
    // it in the coroutine frame through the waiting below.
    TutorialFinish call;
    co_await call;
  }
  TrackingTarn::SendFinishTutorial();
  // Shared, because the refresh callback can outlive this routine's frame; without a cache the
  // flag is set at once and the loop below does not wait.
  auto refreshed = std::make_shared<bool>(false);
  if (Ostrel::Network::Lists::APIResponseCache::IsExist())
    Ostrel::Network::Lists::APIResponseCache::Instance()->RefreshAll([refreshed] { *refreshed = true; });
  else
    *refreshed = true;
  while (!*refreshed) co_await engine::WaitForNextFrame{};
  const char* next = AssetBundleManager::IsNeedUpdateAllAssetBundles() ? DOWNLOAD_SCENE : BASECAMP_SCENE;
  if (SceneChanger::IsExist()) SceneChanger::Next(next, 1.0f, true);
}

// The old list is dropped first, so until loading succeeds assetBundleList() gives null and
// AddAssetBundleList does nothing. A missing operation ends the routine with the list still empty.
engine::Routine TutorialManager::LoadAssetBundleList() {
  _assetBundleList.Reset();
  engine::Ref<TutorialManager> self(this);
  auto op = AssetBundleManager::LoadAssetAsync(BUNDLE_NAME, TutorialAssetBundleList::ASSET_NAME,
                                               engine::AssetTypeQuery::Of<TutorialAssetBundleList>());
  if (!op) co_return;
  while (!op->IsDone()) co_await engine::WaitForNextFrame{};
  TutorialAssetBundleList* list = op->GetAsset<TutorialAssetBundleList>();
  // The manager may have been destroyed during the frames waited above, so it is checked before
  // its member is written.
  if (!self) co_return;
  self->_assetBundleList = list;
  if (list) AssetBundleManager::UnloadAssetBundle(BUNDLE_NAME, true);
}

void TutorialManager::AddAssetBundleList(const std::string& asset) {
  if (TutorialAssetBundleList* list = _assetBundleList.Get()) list->AddAssetBundleList(asset);
}

engine::Routine TutorialManager::LoadAllAssetBundles(std::function<void()> callback) {
  // If no operation is returned the loop is skipped and `callback` runs immediately; callers must
  // not take the callback as proof that anything was downloaded.
  auto op = AssetBundleManager::UpdateAllAssetBundlesAsync("");
  while (op && !op->IsDone()) co_await engine::WaitForNextFrame{};
  if (callback) callback();
}

void TutorialManager::TutorialPreLoad() { TutorialUIMarker::LoadTutorialUIMarker(); }

}  // namespace app
