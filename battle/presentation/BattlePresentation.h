#pragma once
// The battle scene's one presentation object: it answers every presentation seam of the battle
// core (actors, deaths, turn actions, the presentation queue, hits, the battle's own states and
// the rounds) and installs itself into their slots while it exists. Calls whose presentation is
// not built yet keep a plain timed behaviour: scripts end after `standInSeconds` of battle time,
// nothing is shown.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "battle/actors/IActorCombatPresentation.h"
#include "battle/actors/IActorDeathPresentation.h"
#include "battle/actors/IActorPresentation.h"
#include "battle/flow/IBattleFlowServices.h"
#include "battle/flow/IRoundPresentation.h"
#include "battle/turn/IPerformancePresentation.h"
#include "battle/turn/ITurnActionPresentation.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace Battle {
class BattleOpeningAnnouncer;
}  // namespace Battle

namespace Battle::Presentation {

class BattlePresentation : public engine::Behaviour,
                           public IActorPresentation,
                           public IActorDeathPresentation,
                           public ITurnActionPresentation,
                           public IPerformancePresentation,
                           public IActorCombatPresentation,
                           public IBattleFlowServices,
                           public IRoundPresentation {
 public:
  static constexpr const char* kTypeName = "Battle.Presentation.BattlePresentation";

  // Battle seconds that a presentation not built yet lasts.
  float standInSeconds = 1.0f;

  // ============================================================================================
  // actor actions
  // ============================================================================================
  void Appear(Actor* actor) override;
  void StopAction(Actor* actor) override;
  int32_t ActiveSkillCount(Actor* actor) override;
  void EnemyDead(Actor& actor, std::function<void()> onFinish, bool fast) override;
  void PlayerDead(Actor& actor, std::function<void()> onFinish) override;
  void SetContinueAction(Actor& actor) override;
  bool IsFirstContinueScript(Actor& actor, const ActionHeader* script) override;
  void SetDefaultWeaponForm(Actor& actor) override;
  void Activation(Actor& actor, std::function<void()> onFinish) override;
  void Down(Actor& actor, std::function<void()> onFinish) override;
  void DownRecovery(Actor& actor, std::function<void()> onFinish) override;
  Skill::ISkill* GetActiveSkill(Actor& actor, int32_t index) override;
  Skill::ISkill* GetPassiveSkill(Actor& actor, int32_t index) override;
  void AppearsFromInvoke(Actor* actor, std::function<void()> onEnd) override;
  void PlayMotion(Actor* actor, MotionState motion) override;
  float ScriptTime(Actor* actor) const override;
  HitStopMode hitStop(Actor& actor) override;
  StumbleType stumbleType(Actor& actor) override;
  std::optional<WeaponForm> weaponForm(Actor& actor) override;
  std::optional<WeaponForm> weaponDefaultForm(Actor& actor) override;
  std::optional<PlayingScript> playingScript(Actor& actor) override;
  void CutAction(Actor& actor) override;
  void PlayContinue(Actor* character, bool isFirst, std::function<void()> onFinish) override;
  void PlayDowning(Actor* character) override;
  void AllInvokePassiveSkill(Actor* actor) override;
  void RefleshActors() override;
  void LookatImmediate(Actor* actor, const engine::Vector3& point) override;
  void CommonMove(Actor* actor, const engine::Vector3& start, const engine::Vector3& end, bool easing,
                  std::function<void()> onFinished, float moveTime) override;
  void HideActors(std::span<Actor* const> actors) override;
  void ShowActors(std::span<Actor* const> actors) override;
  void ShowActor(Actor* actor, bool isAlive) override;
  // The actor model's measures.
  float BodyHeight(Actor& actor) override;
  engine::Transform* CharaOffset(Actor& actor) override;
  float BodyRadius(Actor& actor) override;
  float AllPladationDistance(Actor& actor) override;
  std::string ModelName(Actor* actor) const override;

  // ============================================================================================
  // HUD / windows
  // ============================================================================================
  void UpdateTargetLines() override;
  bool IsEnemyCursorEnabled() const override;
  bool IsAppReady() const override;
  void OpenLoading() override;
  void CloseLoading() override;
  engine::Routine FadeIn(float time) override;
  engine::Routine ShowLoadTips() override;
  void SetUpCharacter(Actor& character, const ActorInfo& info, int32_t index) override;
  void CreateBuddiesAndInterface(const BattleInfo& info) override;
  void SceneReady() override;
  void SetBackKeyCallback(std::function<void()> callback) override;
  bool IsTutorialDone() const override;
  void SetConfirmSkipAll(bool skip) override;
  void StartTutorialEvents(std::function<void()> onEnd) override;
  bool CloseBackdropWindow() override;
  void ShowDialog(const std::string& text, std::function<void()> onClose) override;
  void ShowRetryDialog(const std::string& text, std::function<void()> onRetry,
                       std::function<void()> onGiveUp) override;
  void OpenContinuePrompt(int32_t currentCoins, int32_t coinsAfter, std::function<void()> onDecide,
                          std::function<void()> onCancel) override;
  void OpenRetirePrompt(bool failure, std::function<void()> onDecide, std::function<void()> onCancel) override;
  void CloseBattleWindows(bool immediately) override;
  void CreateEnemyUI(Actor* enemy, int32_t index) override;
  void InitializeEnemyDetailUI() override;
  void ClearEnemyUI() override;
  void CloseRetireConfirmWindow() override;
  void CloseOptionWindow() override;
  void OpenMessage(const std::string& text) override;
  void CloseCurrentDialog() override;
  void StartLimitedTutorials() override;

  // ============================================================================================
  // camera / cut scenes
  // ============================================================================================
  engine::Event<>& onPlayCutScene() override { return onPlayCutScene_; }
  void PrepareToFitCharacters() override;
  void PlayActionPhaseCutScene(Actor& enemy) override;
  void SetRefreshWhenPlayCutScene() override;
  void ResetRefreshWhenPlayCutScene() override;
  void PlayAllBurstChargeCutScene(Actor& monster, int32_t count) override;
  void PlayDowningCutScene(Actor* actor) override;
  void PlayCutScene(const std::string& name, Actor* actor) override;
  bool IsPlayingCutScene(const std::string& name) const override;
  void PlayContinueCutScene() override;
  engine::Transform* cameraParent() override;
  void RefreshCameras() override;
  void PlayCutScene(const std::string& cutScene) override;
  float CutSceneLength(const std::string& cutScene) const override;
  void SetKeepCamera(bool keep) override;
  std::string battleStartCutScene() const override;
  std::string waveStartCutScene() const override;

  // ============================================================================================
  // effects / fly texts / darkening
  // ============================================================================================
  const PerformanceSettings& settings() const override { return performanceSettings_; }
  void MakeEffect(const AilmentEffect& effect) override;
  engine::Vector3 EnemyEffectScaleAtHead(Actor* actor) const override;
  float defaultEffectDuration() const override;
  void RemoveStatusAilmentEffectObject(Actor* actor, StatusAilments ailment, float delay) override;
  bool HasStatusAilmentEffectObjects(Actor* actor) const override;
  bool IsShowingStatusAilmentEffect(Actor* actor) const override;
  void GenerateMovingMissText(Actor& actor) override;
  void GenerateDownText(Actor& actor) override;
  void GenerateResistText(Actor& actor) override;
  const AllBurstChargeDirectionConfig& allBurstChargeDirection() const override { return allBurstDirection_; }
  void PlayEatAllAtOnceCutin() override;
  void PlayMonopoly(const engine::Color& color, const engine::Color& addColor, float keepTime,
                    float speed) override;
  void StopMonopoly() override;

  // ============================================================================================
  // announcer
  // ============================================================================================
  void PlayOpeningAnnouncer(std::function<void()> onFinish) override;
  void PlayTurnAnnouncement(int32_t turnCount) override;
  ListenerEvent<>& onEndPlayTurnAnnounce() override { return onEndPlayTurnAnnounce_; }

  // ============================================================================================
  // sound / voices
  // ============================================================================================
  void PlaySE(SEIndex index, bool canPlayDuplicatedOnFrame) override;
  void PlayPersonVoice(Actor* speaker, int32_t situation) override;
  void RandomSituationVoice(const std::vector<Actor*>& candidates, int32_t situation) override;
  bool PlayPersonVoice(Actor& actor, PersonVoiceSituation situation) override;

  // ============================================================================================
  // win / results / leaving
  // ============================================================================================
  Actor* ChoiceWinPerformer() override;
  void PlayWin(Actor* performer, std::function<void()> onFinish) override;
  bool IsWinAnimationPlaying() const override { return winPlaying_; }
  void PlayMissionFailed(std::function<void()> onFinish) override;
  void RefreshCoins(std::function<void(int32_t)> onCoins, OnError onError) override;
  void RequestContinue(int32_t cost, std::function<void()> onAccepted, OnError onRefused) override;
  void ChangeScene(const std::string& sceneName) override;
  void LoadMissionScene() override;
  void ReturnToTitle() override;
  bool IsMissionClearedBefore() const override;
  void PlayScenario(Scenario situation, int32_t optionId, bool skipEnable,
                    std::function<void(bool played)> onEnd) override;
  void OpenResult() override;

  // ============================================================================================
  // bundles and resources
  // ============================================================================================
  void TakeBundleReferences() override;
  engine::Routine ReleaseBattleStartBundles() override;
  engine::Routine ReleaseDuringBattleBundles() override;
  void UnloadAll() override;
  engine::Routine LoadResources(BattleInfo& info, OnError onError) override;
  void CreateMap(const BattleInfo& info) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Runs `onFinish` after `seconds` of battle time on the actor (dropped with the actor), or on
  // this object without one.
  void After(Actor* actor, float seconds, std::function<void()> onFinish);

  engine::Event<> onPlayCutScene_;
  ListenerEvent<> onEndPlayTurnAnnounce_;
  engine::Ref<BattleOpeningAnnouncer> announcer_;
  PerformanceSettings performanceSettings_;
  AllBurstChargeDirectionConfig allBurstDirection_;
  engine::Ref<engine::Transform> cameraParent_;
  std::map<std::string, float> cutSceneLengths_;
  std::vector<engine::Ref<Actor>> fallen_;
  bool winPlaying_ = false;
};

}  // namespace Battle::Presentation
