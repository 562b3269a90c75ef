/*
 * Carries one story run from a lobby call to its end callback through a static state that survives
 * the scene change. A start stores the file name and callback, then either asks the scene changer
 * for a full change or fades a sheet in over the lobby and loads the scene additively. The
 * component in the loaded scene picks up that state in StartAsync, takes over the sheet and starts
 * the script. The script's end leads to BackToPrevScene, which undoes the chosen route; the
 * additive one ends in FinishAdditive once the scene is gone.
 */
#include "outgame/lobby/SceneScenario.h"

#include <memory>
#include <utility>

#include "app/GameApp.h"
#include "app/ISceneChangeState.h"
#include "app/ServiceSlot.h"
#include "app/sound/SoundUtility.h"
#include "data/master/MasterData.h"
#include "engine/Debug.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"
#include "outgame/lobby/CommonFooter.h"
#include "outgame/lobby/CommonHeader.h"
#include "outgame/lobby/IScenarioScriptManager.h"
#include "outgame/lobby/OutGameManager.h"
#include "outgame/lobby/ScenarioScriptStandIn.h"
#include "ui/TEMPLATE_TYPE.h"

namespace OutGame {
namespace {

// Static rather than part of the component, because the component that reads it exists only after
// the scene has loaded.
struct State {
  std::string loadFileName;
  std::function<void(bool)> endCallback;
  engine::Ref<engine::SceneObject> fadeSheet;
  engine::LoadSceneMode loadSceneMode = engine::LoadSceneMode::Single;
  bool skipEnable = false;
  // The bars this run faded out, so that a failed start shows them again.
  bool fadedHeader = false;
  bool fadedFooter = false;
};

// The hook is registered once, on first use, and puts every value back to its default when the
// engine resets.
State& S() {
  static State state;
  static engine::ResetHookRegistration reset([] { state = State{}; });
  return state;
}

IScenarioScriptManager* Player() { return app::ServiceSlot<IScenarioScriptManager>::Get(); }

// Without a player there is nothing to animate; the step ends at once.
void PlayAnim(engine::SceneObject* object, const std::string& name, std::function<void()> callback) {
  if (IScenarioScriptManager* player = Player())
    player->PlayAnim(object, name, std::move(callback));
  else if (callback)
    callback();
}

// Taken out first: the callback may start the next scenario, which sets its own.
void CallEnd(bool played) {
  std::function<void(bool)> callback = std::move(S().endCallback);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly;
  // BackToPrevScene tests it to choose its route.
  S().endCallback = nullptr;
  if (callback) callback(played);
}

// A start that cannot go on gives the lobby back what it took, then tells the caller.
void FailStart() {
  // The sheet and bars are dealt with before CallEnd, since the callback may start another
  // scenario that writes its own sheet and flags into this state.
  State& s = S();
  if (engine::SceneObject* sheet = s.fadeSheet.Get()) engine::Destroy(sheet);
  s.fadeSheet.Reset();
  if (s.fadedHeader && CommonHeader::IsExist()) CommonHeader::Instance()->FadeIn();
  if (s.fadedFooter && CommonFooter::IsExist()) CommonFooter::Instance()->FadeIn();
  // Cleared so that a later failure does not fade in bars on behalf of this run.
  s.fadedHeader = s.fadedFooter = false;
  CallEnd(false);
}

// The sheet is released before the callback runs; in the other order, a scenario started by the
// callback would lose its new sheet here.
void FinishAdditive() {
  if (engine::SceneObject* sheet = S().fadeSheet.Get()) engine::Destroy(sheet);
  S().fadeSheet.Reset();
  CallEnd(true);
}

// A scene that is not found and one that is not loaded both count as gone, which is what ends the
// wait below.
bool ScenarioSceneLoaded() {
  engine::Scene* scene = engine::SceneManager::GetSceneByName(SceneScenario::SCENE_NAME);
  return scene && scene->IsLoaded();
}

engine::Routine WaitUnloadedThenFinish() {
  while (ScenarioSceneLoaded()) co_await engine::WaitForNextFrame{};
  FinishAdditive();
}

// On the lobby manager, which outlives both scenes; without one, when the unload reports.
void FinishAfterUnload(const std::shared_ptr<engine::AsyncOperation>& unload) {
  if (OutGameManager::IsExist()) {
    OutGameManager::Instance()->StartRoutineBackGround(WaitUnloadedThenFinish());
  } else if (unload && !unload->IsDone()) {
    unload->Completed += [](engine::AsyncOperation&) { FinishAdditive(); };
  } else {
    // A null or already completed operation leaves nothing to wait for, so the end callback runs
    // inside this call.
    FinishAdditive();
  }
}

// Only failure is handled here. After a successful load, the new scene's StartAsync takes over the
// sheet and the run.
void LoadAdditive() {
  auto load = engine::SceneManager::LoadSceneAsync(SceneScenario::SCENE_NAME, engine::LoadSceneMode::Additive);
  // A scene that cannot load would leave the sheet over the lobby for good.
  auto check = [](engine::AsyncOperation& op) {
    if (op.Error()) {
      engine::Debug::LogError("the scenario scene could not be loaded: " + *op.Error());
      FailStart();
    }
  };
  // The operation may already be done when it is returned, so the check runs directly in that case
  // instead of being attached to Completed.
  if (load->IsDone())
    check(*load);
  else
    load->Completed += check;
}

}  // namespace

void SceneScenario::Install() {
  if (!app::ServiceSlot<app::ISceneScenario>::Get())
    app::ServiceSlot<app::ISceneScenario>::Set(std::make_shared<SceneScenarioService>());
  ScenarioScriptStandIn::InstallIfMissing();
}

const std::string& SceneScenario::loadFileName() { return S().loadFileName; }
engine::LoadSceneMode SceneScenario::loadSceneMode() { return S().loadSceneMode; }
bool SceneScenario::skipEnable() { return S().skipEnable; }
engine::SceneObject* SceneScenario::fadeSheet() { return S().fadeSheet.Get(); }

std::optional<std::string> SceneScenario::FindScenarioName(ScenarioDefine::CallScene callScene, int32_t optionID) {
  // The table itself, in its order: the first matching row wins.
  const auto& group = Master::MasterData::Scenario();
  // Missing master data gives the same answer as a missing row: no scenario, so the caller goes on
  // without one.
  if (!group) return std::nullopt;
  for (const auto& row : group->mst_scenario)
    if (row && row->call_scene == static_cast<int32_t>(callScene) && row->option_id == optionID) return row->file_name;
  return std::nullopt;
}

bool SceneScenario::IsExist(ScenarioDefine::CallScene callScene, int32_t optionID) {
  return FindScenarioName(callScene, optionID).has_value();
}

void SceneScenario::PlayScenarioIfExist(ScenarioDefine::CallScene callScene, int32_t optionID,
                                        engine::LoadSceneMode loadSceneMode, bool skipEnable,
                                        std::function<void(bool)> endCallback) {
  std::optional<std::string> fileName = FindScenarioName(callScene, optionID);
  if (!fileName) {
    if (endCallback) endCallback(false);
    return;
  }
  State& s = S();
  // A bar that is already hidden is not recorded, so a failed start leaves it hidden. The flag has
  // to be read before FadeOut changes the bar.
  s.fadedFooter = CommonFooter::IsExist() && !CommonFooter::Instance()->isFadedOut();
  if (s.fadedFooter) CommonFooter::Instance()->FadeOut();
  s.fadedHeader = CommonHeader::IsExist() && !CommonHeader::Instance()->isFadedOut();
  if (s.fadedHeader) CommonHeader::Instance()->FadeOut();
  // The name and callback must be stored before StartFade, which can fail at once and report
  // through the stored callback.
  SetLoadFileName(*fileName);
  SetEndCallback(std::move(endCallback));
  // A failed start has called back already; the caller's music is its own again.
  if (!StartFade(loadSceneMode, skipEnable)) return;
  Sound::SoundUtility::StopBgm(BGM_FADE_TIME);
}

void SceneScenario::SetLoadFileName(std::string name) { S().loadFileName = std::move(name); }

void SceneScenario::SetEndCallback(std::function<void(bool)> endCallback) { S().endCallback = std::move(endCallback); }

// The single route leaves the transition to the scene changer. The additive route covers the lobby
// first and begins loading only when the sheet's fade-out animation reports its end.
bool SceneScenario::StartFade(engine::LoadSceneMode loadSceneMode, bool skipEnable) {
  State& s = S();
  s.loadSceneMode = loadSceneMode;
  s.skipEnable = skipEnable;
  if (loadSceneMode == engine::LoadSceneMode::Single) {
    app::ISceneChangeState* changer = app::ServiceSlot<app::ISceneChangeState>::Get();
    if (!changer) {
      engine::Debug::LogError("a scenario asked for a scene change without a scene changer");
      FailStart();
      return false;
    }
    changer->ChangeScene(SCENE_NAME, SCENE_CHANGE_TIME, false);
    return true;
  }
  // A sheet left by an overwritten run is destroyed first, because the assignment below drops the
  // only reference kept to it here.
  if (engine::SceneObject* old = s.fadeSheet.Get()) engine::Destroy(old);
  s.fadeSheet = OutGameManager::InstantiateTemplateObject(TEMPLATE_TYPE::ScenarioFadeSheet, OutGameManager::overlayCanvas());
  if (!s.fadeSheet) {
    FailStart();
    return false;
  }
  // Without a player the callback runs inside this call, so loading begins before StartFade
  // returns.
  PlayAnim(s.fadeSheet.Get(), FADE_OUT_ANIMATION, [] { LoadAdditive(); });
  return true;
}

engine::Routine SceneScenario::StartAsync() {
  engine::Ref<SceneScenario> self(this);
  if (engine::SceneObject* sheet = S().fadeSheet.Get()) {
    // The sheet moves from the lobby's overlay canvas into this scene and goes last among its
    // siblings, to cover the story canvas while it fades away.
    engine::Transform* root = _ROOT_CANVAS ? _ROOT_CANVAS->GetSceneObject()->GetTransform() : GetSceneObject()->GetTransform();
    sheet->GetTransform()->SetParent(root, false);
    sheet->GetTransform()->SetAsLastSibling();
    // Shared: the callback may come after this routine has gone with its scene.
    auto ended = std::make_shared<bool>(false);
    PlayAnim(sheet, FADE_IN_ANIMATION, [ended] { *ended = true; });
    // A sheet destroyed on the way never reports its end; the script must not wait for it.
    while (!*ended && S().fadeSheet) co_await engine::WaitForNextFrame{};
    // Kept rather than destroyed, because BackToPrevScene uses the same sheet to cover the way
    // back; as first sibling it lies behind the story's own elements.
    if (engine::SceneObject* still = S().fadeSheet.Get()) still->GetTransform()->SetAsFirstSibling();
  }
  while (!app::GameApp::isReady()) co_await engine::WaitForNextFrame{};
  // The waits above can outlast the component, and its members are used from here on.
  if (!self) co_return;
  FitAspect();
  if (IScenarioScriptManager* player = Player()) {
    // The script runs as a routine on this component, while this routine goes straight on to
    // report the scene ready.
    StartRoutine(player->BeginScript(S().loadFileName,
                                     [self] {
                                       if (self) self->BackToPrevScene();
                                     },
                                     S().skipEnable));
  } else {
    engine::Debug::LogError("no scenario player to run '" + S().loadFileName + "'");
  }
  if (app::ISceneChangeState* changer = app::ServiceSlot<app::ISceneChangeState>::Get()) changer->ReportReady();
}

// Chooses the scaler's match value from the root canvas's shape. A canvas of 2400 by 1080 has a
// ratio of about 2.22, above the threshold, and gets 1; one of 1600 by 1200 has 1.33 and gets 0. A
// height of zero or less returns before the division.
void SceneScenario::FitAspect() {
  if (!_CANVAS_SCALER || !_ROOT_CANVAS) return;
  auto* rect = _ROOT_CANVAS->GetSceneObject()->GetComponent<engine::RectTransform>();
  if (!rect) return;
  const engine::Rect size = rect->GetRect();
  if (size.height <= 0) return;
  _CANVAS_SCALER->SetMatchWidthOrHeight(size.width / size.height > ASPECT_THRESHOLD ? 1.0F : 0.0F);
}

// Takes one of three ways back: a single load with a callback, a single load without one, or an
// additive load. The static load mode and callback decide, so both must still describe this run.
void SceneScenario::BackToPrevScene() {
  State& s = S();
  IScenarioScriptManager* player = Player();
  if (s.loadSceneMode == engine::LoadSceneMode::Single) {
    // With a callback, the caller decides what follows: this branch neither changes the scene nor
    // shows the bars. Scenario data is unloaded before the callback, which may start another
    // scenario.
    if (s.endCallback) {
      auto unloadAndCallBack = [] {
        if (IScenarioScriptManager* p = Player()) p->UnloadData();
        CallEnd(true);
      };
      if (player)
        player->FadeOutBlack(unloadAndCallBack);
      else
        unloadAndCallBack();
      return;
    }
    if (app::ISceneChangeState* changer = app::ServiceSlot<app::ISceneChangeState>::Get())
      changer->ChangeScene(changer->lastSceneName(), SCENE_CHANGE_TIME, true);
    if (CommonHeader::IsExist()) CommonHeader::Instance()->FadeIn();
    if (CommonFooter::IsExist()) CommonFooter::Instance()->FadeIn();
    return;
  }

  // The additive way back covers the story, unloads its scene behind the sheet, uncovers the
  // lobby, and only then destroys the sheet and calls back.
  engine::SceneObject* sheet = s.fadeSheet.Get();
  if (!sheet) {
    // Without the sheet there is nothing to fade over, but the scenario scene must still go
    // and the caller must still learn that the story ended.
    if (player) player->UnloadData();
    FinishAfterUnload(engine::SceneManager::UnloadSceneAsync(SCENE_NAME));
    return;
  }
  sheet->GetTransform()->SetAsLastSibling();
  if (player) player->FadeOutBGM();
  PlayAnim(sheet, FADE_OUT_ANIMATION, [] {
    // The player is looked up again because this runs when the animation ends, possibly well after
    // the call that started it.
    if (IScenarioScriptManager* p = Player()) p->UnloadData();
    engine::SceneObject* covering = S().fadeSheet.Get();
    // The sheet now belongs to the story scene and would be destroyed with it, so it has to move
    // to the overlay canvas before the unload starts.
    if (covering) covering->GetTransform()->SetParent(OutGameManager::overlayCanvas(), false);
    auto unload = engine::SceneManager::UnloadSceneAsync(SCENE_NAME);
    // The sheet may have been destroyed during the fade; the run still has to finish, just without
    // the second animation.
    if (!covering) {
      FinishAfterUnload(unload);
      return;
    }
    // Unloading goes on during this animation. The operation is passed along so that the finish
    // waits for whichever of the two ends later.
    PlayAnim(covering, FADE_IN_ANIMATION, [unload] { FinishAfterUnload(unload); });
  });
}

ENGINE_REGISTER_TYPE(SceneScenario);

}  // namespace OutGame
