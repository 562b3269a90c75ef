/*
 * Sets up the game manager's links to the rest of the program and carries out its direct scene
 * loads and error pop-ups. OnInitialize clones the common canvas, publishes the object in three
 * service slots and hands out callbacks for battle rewards and errors; OnFinalize withdraws the
 * slots. The callbacks hold a Ref and test it, because their holders can call after this object is
 * gone.
 */
#include "flow/GameManager.h"

#include "app/ApplicationEnvironment.h"
#include "app/ServiceSlot.h"
#include "app/text/GameTextManager.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "ui/TutorialUIMarker.h"
#include "outgame/mission/BattleControllerBackend.h"
#include "sequencer/FDEBUG.h"
#include "ui/CommonDialogue.h"
#include "ui/FadeManager.h"

namespace app {

using BaseSystem::UI::FadeManager;

void GameManager::OnInitialize() {
  // A missing template is logged and the set-up goes on: _commonCanvas stays empty,
  // commonCanvasObject() returns null, and the slots and callbacks below are still installed.
  if (engine::Ref<engine::SceneObject> original = engine::Resources::Load<engine::SceneObject>(COMMON_CANVAS_PATH)) {
    engine::SceneObject* canvasObject = engine::Instantiate(original.Get(), GetSceneObject()->GetTransform(), false);
    engine::Canvas* canvas = canvasObject->GetComponent<engine::Canvas>();
    if (!canvas) canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->SetSortingOrder(
        GameDefine::SYSTEM::CanvasPriority[static_cast<size_t>(GameDefine::SYSTEM::CanvasType::Common)]);
    _commonCanvas = canvas;
  } else {
    engine::Debug::LogError(std::string("the common canvas template '") + COMMON_CANVAS_PATH + "' is missing");
  }
  ServiceSlot<ICommonCanvas>::Set(this, this);
  ServiceSlot<ICurrentSelections>::Set(this, this);
  // The battle controllers' work: the rewards of a reported battle come back here.
  OutGame::Mission::BattleControllerHost host;
  // Rewards that arrive after the manager has been destroyed are dropped by the test of self.
  host.handOverRewards = [self = engine::Ref<GameManager>(this)](std::shared_ptr<Battle::BattleRewardData> rewards) {
    if (self) self->SetBattleRewardData(std::move(rewards));
  };
  host.preloadTutorialMarker = [] { TutorialUIMarker::LoadTutorialUIMarker(); };
  OutGame::Mission::BattleControllerBackend::Install(std::move(host));
  ServiceSlot<Battle::IGameManager>::Set(this, this);
  sequencer::FDEBUG::popupErrorCallback() = [self = engine::Ref<GameManager>(this)](const std::string& message, bool assert) {
    if (self) self->OnPopupError(message, assert);
  };
}

void GameManager::OnFinalize() {
  // Each slot is compared with this first, so that a registration made since by another object is
  // left alone.
  if (ServiceSlot<ICommonCanvas>::Get() == this) ServiceSlot<ICommonCanvas>::Clear();
  if (ServiceSlot<ICurrentSelections>::Get() == this) ServiceSlot<ICurrentSelections>::Clear();
  if (ServiceSlot<Battle::IGameManager>::Get() == this) ServiceSlot<Battle::IGameManager>::Clear();
}

// Copied field by field because the interface's struct and this class's own are two separate
// types. A field added to both needs a line here as well.
void GameManager::SetSingleBattleParams(const Battle::IGameManager::SingleBattleParams& params) {
  _singleBattleParams.missionID = params.missionID;
  _singleBattleParams.deckNumber = params.deckNumber;
  _singleBattleParams.helperID = params.helperID;
  _singleBattleParams.orderMissionID = params.orderMissionID;
  _singleBattleParams.isCleared = params.isCleared;
}

// Uses find, not operator[], so asking does not add an entry. With {3: true, 4: false}, area 3
// gives true, while 4 and the absent 5 both give false.
bool GameManager::IsPlayedArea(int32_t areaID) const {
  auto it = _playedArea.find(areaID);
  return it != _playedArea.end() && it->second;
}

engine::SceneObject* GameManager::commonCanvasObject() { return _commonCanvas ? _commonCanvas->GetSceneObject() : nullptr; }

// The scene records shift before the load starts: with A current, LoadLevel(B) leaves A as
// previous, B as current and NONE as next.
void GameManager::LoadLevel(GameDefine::GAMESCENE scene, FADE_TYPE /*fadetype*/) {
  _prevScene = _nowScene;
  _nowScene = scene;
  _nextScene = GameDefine::GAMESCENE::NONE;
  StartRoutine(LoadLevelRoutine(std::string(GameDefine::GAMEDEFINE::SceneName(scene))));
}

// The name is taken by value so that the coroutine owns it; the caller's temporary string ends
// with its statement.
engine::Routine GameManager::LoadLevelRoutine(std::string sceneName) {
  engine::SceneManager::LoadScene(sceneName, engine::LoadSceneMode::Single);
  // Finalizers are the runtime's; a frame lets the destroyed scene's objects go.
  co_await engine::WaitForNextFrame{};
}

void GameManager::OnPopupError(const std::string& message, bool assert) {
  if (FadeManager::IsExist()) {
    FadeManager* fade = FadeManager::Instance();
    // The zero-length fade-in comes before requests are switched off, while it can still be
    // accepted.
    fade->FadeIn(engine::Color::clear, 0);
    fade->SetRequestEnable(false);
  }
  // Error texts can carry server replies and identifiers: only development builds show them.
  const ApplicationEnvironment* environment = ApplicationEnvironment::Instance();
  std::string shown = message;
  // With no environment object the build counts as not for development, so the detail goes to the
  // log and the dialog gets the generic text, or the bare label when there is no text manager.
  if (!environment || !environment->IsDevelopmentBuild) {
    engine::Debug::Log(std::string(assert ? "[ASSERT]" : "[ERROR]") + message);
    shown = foundation::ComponentSingleton<GameTextManager>::IsExist() ? GameTextManager::Instance()->GetText(GENERIC_ERROR_LABEL) : GENERIC_ERROR_LABEL;
  }
  auto* dialog = Utility::CommonDialogue::Create(Utility::CommonDialogue::Type::OK, (assert ? "[ASSERT]" : "[ERROR]") + shown,
                                  [](int) {
                                    if (FadeManager::IsExist()) FadeManager::Instance()->SetRequestEnable(true);
                                  },
                                  Utility::CommonDialogue::SE_TYPE::NORMAL);
  // With nothing on screen to answer, fades must not stay switched off.
  if (!dialog && FadeManager::IsExist()) FadeManager::Instance()->SetRequestEnable(true);
}

void GameManager::TestLogCallBackHandler(const std::string& condition, const std::string& stackTrace, int /*type*/) {
  engine::SceneObject::Create(condition);
  engine::SceneObject::Create(stackTrace);
}

ENGINE_REGISTER_TYPE(GameManager);

}  // namespace app
