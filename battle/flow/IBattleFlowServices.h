#pragma once
// What the battle's own states ask of the application, the interface toolkit, the lobby, the
// presentation and the servers around them. Installed into app::ServiceSlot<IBattleFlowServices>
// by the battle scene; every wait the states make on it is a routine that carries its own time.
#include <cstdint>
#include <functional>
#include <string>

#include "app/ServiceSlot.h"
#include "battle/flow/BattleInfo.h"
#include "engine/Routine.h"

namespace Battle {

class Actor;

class IBattleFlowServices {
 public:
  using OnError = std::function<void(const std::string&)>;

  // Story situations of the lobby.
  enum class Scenario : int32_t { MissionAfter = 2, AddCharacter = 7 };

  virtual ~IBattleFlowServices() = default;

  // --- start-up ---------------------------------------------------------------------------
  virtual bool IsAppReady() const = 0;
  virtual void OpenLoading() = 0;
  virtual void CloseLoading() = 0;
  // Scaled fade from black; the routine ends when the fade has.
  virtual engine::Routine FadeIn(float time) = 0;
  // The loading tips dialog; ends once it is set up.
  virtual engine::Routine ShowLoadTips() = 0;
  // The bundle references and loads of a scene without the resource cache: while its loader
  // (IBattleResourceLoader) is installed the states go through it instead.
  virtual void TakeBundleReferences() = 0;
  virtual engine::Routine ReleaseBattleStartBundles() = 0;
  virtual engine::Routine ReleaseDuringBattleBundles() = 0;
  virtual void UnloadAll() = 0;
  // Runs the loaders one after another; a failed loader reports through onError and leaves
  // its entry without assets.
  virtual engine::Routine LoadResources(BattleInfo& info, OnError onError) = 0;
  // The map, the camera set and the party positions.
  virtual void CreateMap(const BattleInfo& info) = 0;
  // A character just built from its entry: its link-aid skill, party position `index` and
  // status panel.
  virtual void SetUpCharacter(Actor& character, const ActorInfo& info, int32_t index) = 0;
  // Buddies, link supports and the battle interface, after the last character.
  virtual void CreateBuddiesAndInterface(const BattleInfo& info) = 0;
  virtual void SceneReady() = 0;
  // The turn banner at a turn's start (it also ends the automatic play's wait of that turn).
  virtual void PlayTurnAnnouncement(int32_t turnCount) = 0;
  virtual void SetBackKeyCallback(std::function<void()> callback) = 0;
  virtual bool IsTutorialDone() const = 0;
  // Confirm windows decide at once while set.
  virtual void SetConfirmSkipAll(bool skip) = 0;
  // The in-battle tutorial events of the current tutorial mission; onEnd after the last.
  virtual void StartTutorialEvents(std::function<void()> onEnd) = 0;
  // A dim backdrop holds a window: the back key closes that window and does nothing else.
  virtual bool CloseBackdropWindow() = 0;

  // --- dialogs and windows ----------------------------------------------------------------
  // An OK message box; onClose runs when it is dismissed (may be null).
  virtual void ShowDialog(const std::string& text, std::function<void()> onClose) = 0;
  // A failure the player can retry, or give up on (leaving for the title, or failing the mission).
  virtual void ShowRetryDialog(const std::string& text, std::function<void()> onRetry,
                               std::function<void()> onGiveUp) = 0;
  virtual void OpenContinuePrompt(int32_t currentCoins, int32_t coinsAfter, std::function<void()> onDecide,
                                  std::function<void()> onCancel) = 0;
  // failure true: the non-closable wording after a loss.
  virtual void OpenRetirePrompt(bool failure, std::function<void()> onDecide, std::function<void()> onCancel) = 0;
  virtual void CloseBattleWindows(bool immediately) = 0;

  // --- outcome presentation ---------------------------------------------------------------
  // The character that performs the win; null lets the battle take its first living one.
  virtual Actor* ChoiceWinPerformer() = 0;
  virtual void PlayWin(Actor* performer, std::function<void()> onFinish) = 0;
  virtual bool IsWinAnimationPlaying() const = 0;
  virtual void PlayMissionFailed(std::function<void()> onFinish) = 0;
  virtual void PlayDowning(Actor* character) = 0;
  // One part of a character's continue action; onFinish may never run for an unmarked one.
  virtual void PlayContinue(Actor* character, bool isFirst, std::function<void()> onFinish) = 0;
  // The continue cut scene on the battle camera.
  virtual void PlayContinueCutScene() = 0;

  // --- server -----------------------------------------------------------------------------
  // The player's coins as the server holds them now.
  virtual void RefreshCoins(std::function<void(int32_t)> onCoins, OnError onError) = 0;
  // The server's acceptance of a paid continue.
  virtual void RequestContinue(int32_t cost, std::function<void()> onAccepted, OnError onRefused) = 0;

  // --- leaving ----------------------------------------------------------------------------
  virtual void ChangeScene(const std::string& sceneName) = 0;
  virtual void LoadMissionScene() = 0;
  virtual void ReturnToTitle() = 0;
  virtual bool IsMissionClearedBefore() const = 0;
  virtual void PlayScenario(Scenario situation, int32_t optionId, bool skipEnable,
                            std::function<void(bool played)> onEnd) = 0;
  virtual void OpenResult() = 0;

  static IBattleFlowServices* Get() { return app::ServiceSlot<IBattleFlowServices>::Get(); }
};

}  // namespace Battle
