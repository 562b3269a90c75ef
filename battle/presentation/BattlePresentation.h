/*
 * One component derives from the engine's behaviour class and from twelve battle interfaces, so
 * requests that arrive through different interfaces meet in one set of state. That state includes
 * the last cut scene and its actor, the keep-camera flag, the scripts shared by the characters and
 * the cached settings view. Work that takes time reports its end through a callback argument, a
 * returned routine or an event, depending on the call. Queries answer at once through the return
 * value. Awake and OnDestroy bracket the time in which the object serves these calls.
 */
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

#include "battle/tutorial/BattleTutorials.h"
#include "battle/actors/IActorActions.h"
#include "battle/actors/IActorCombatPresentation.h"
#include "battle/actors/IActorDeathPresentation.h"
#include "battle/actors/IActorPresentation.h"
#include "battle/actors/IBattleInterfacePanels.h"
#include "battle/flow/IBattleFlowServices.h"
#include "battle/flow/IRoundPresentation.h"
#include "battle/presentation/IActionEventServices.h"
#include "battle/presentation/IActorActionPresentation.h"
#include "battle/turn/IPerformancePresentation.h"
#include "battle/turn/ITurnActionPresentation.h"
#include "battle/turn/ITurnServices.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace Battle {
// Declared in Battle, outside the Presentation namespace below; moved inside it, the name would
// mean a different type. The class holds the announcer just through a reference member, so a
// declaration is enough here, while code that uses its members needs the full definition.
class BattleOpeningAnnouncer;
}  // namespace Battle

namespace Battle::Presentation {

// Where two interfaces declare a function with the same name and parameters, a single override
// here answers both, so a change for one caller reaches the other. Each interface is a separate
// base subobject whose address can differ from the object's own, so convert with implicit or
// static casts and never through void*.
class BattlePresentation : public engine::Behaviour,
                           public IActorPresentation,
                           public IActorDeathPresentation,
                           public ITurnActionPresentation,
                           public IPerformancePresentation,
                           public IActorCombatPresentation,
                           public IBattleFlowServices,
                           public IRoundPresentation,
                           public IActorActions,
                           public IActorActionPresentation,
                           public IActionEventServices,
                           public IBattleInterfacePanels,
                           public ITurnServices {
 public:
  // A plain string, independent of the C++ name: renaming the class or its namespace leaves this
  // text as it was.
  static constexpr const char* kTypeName = "Battle.Presentation.BattlePresentation";

  // Battle seconds that a presentation not built yet lasts.
  float standInSeconds = 1.0f;

  // ============================================================================================
  // actor actions: the actor's ActorActions plays them; an actor without one keeps the timed
  // stand-in
  // ============================================================================================
  void Attack(Actor& actor) override;
  // The index refers to the actor's active skills, the same numbering GetActiveSkill takes. The
  // two trailing flags are both bool, so swapping them compiles without a warning; force comes
  // first.
  void ActiveSkill(Actor& actor, int32_t index, bool force, bool allBurstChargeSkill) override;
  void LinkSupport(Actor& actor, int32_t index, bool force) override;
  void PassiveSkill(Actor& actor, int32_t index, bool noDirection) override;
  // Actions that take a pointer can be handed null by their signature, unlike the ones that take a
  // reference. Keep that difference in mind when moving code between the two kinds.
  void Appear(Actor* actor) override;
  void StopAction(Actor* actor) override;
  int32_t ActiveSkillCount(Actor* actor) override;
  // The callback is passed by value, so it can be kept after this call returns; whatever it
  // captures must live until it runs. Calling an empty std::function throws, so test it before
  // invoking it.
  void EnemyDead(Actor& actor, std::function<void()> onFinish, bool fast) override;
  void PlayerDead(Actor& actor, std::function<void()> onFinish) override;
  void SetContinueAction(Actor& actor) override;
  bool IsFirstContinueScript(Actor& actor, const ActionHeader* script) override;
  void SetDefaultWeaponForm(Actor& actor) override;
  void Activation(Actor& actor, std::function<void()> onFinish) override;
  void Down(Actor& actor, std::function<void()> onFinish) override;
  void DownRecovery(Actor& actor, std::function<void()> onFinish) override;
  // The result is a plain pointer that carries no ownership and can express "no such skill" as
  // null. The same holds for GetPassiveSkill, whose index counts the passive skills instead.
  Skill::ISkill* GetActiveSkill(Actor& actor, int32_t index) override;
  Skill::ISkill* GetPassiveSkill(Actor& actor, int32_t index) override;
  void AppearsFromInvoke(Actor* actor, std::function<void()> onEnd) override;
  void PlayMotion(Actor* actor, MotionState motion) override;
  float ScriptTime(Actor* actor) const override;
  HitStopMode hitStop(Actor& actor) override;
  StumbleType stumbleType(Actor& actor) override;
  // An empty optional means there is no form to report, which differs from every WeaponForm value,
  // so test it before reading. The current form and the default form are separate queries and need
  // not agree.
  std::optional<WeaponForm> weaponForm(Actor& actor) override;
  std::optional<WeaponForm> weaponDefaultForm(Actor& actor) override;
  std::optional<PlayingScript> playingScript(Actor& actor) override;
  void CutAction(Actor& actor) override;
  void PlayContinue(Actor* character, bool isFirst, std::function<void()> onFinish) override;
  void PlayDowning(Actor* character) override;
  void AllInvokePassiveSkill(Actor* actor) override;
  void RefleshActors() override;
  void LookatImmediate(Actor* actor, const engine::Vector3& point) override;
  // The start and end points arrive by reference. A move that goes on after this call returns has
  // to work on copies, because the caller's vectors may be gone by then. The duration comes last,
  // after the callback.
  void CommonMove(Actor* actor, const engine::Vector3& start, const engine::Vector3& end, bool easing,
                  std::function<void()> onFinished, float moveTime) override;
  // A span borrows the caller's array, so it must not be kept once the call returns; copy the
  // pointers if they are needed later. Its elements are const pointers: the list can't be altered,
  // the actors can.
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
  // This one takes no callback: the fade is represented by the returned routine, and so are the
  // loading tips below.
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
  // Both callbacks have the same type, so the compiler won't notice if they are swapped. Retry
  // comes before giving up here, and in the two prompts below the decision comes before the
  // cancel.
  void ShowRetryDialog(const std::string& text, std::function<void()> onRetry,
                       std::function<void()> onGiveUp) override;
  // Takes two balances, not a price. With 50 coins and a continue that costs 10, the arguments are
  // 50 and 40, while RequestContinue takes the 10.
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
  void CloseTurnActionPanel() override;

  // ============================================================================================
  // turn services
  // ============================================================================================
  bool IsAutoModeFull() const override;
  void StartTurn() override;
  void ResetTargetCycle() override;
  bool IsIdleMotion(Actor* actor) const override;
  bool IsPlayingAction(Actor* actor) const override;
  // Callers can compare this value with one they saved to tell whether earlier motion answers
  // still hold. It is drawn once per object, which fits as long as IsIdleMotion and
  // IsPlayingAction give constant answers. If either begins to vary, the stamp has to be renewed
  // with it, or stale answers stay in use.
  uint64_t motionStamp() const override { return motionStamp_; }
  // Two kinds of "nothing" exist here: an empty optional gives no target list at all, while an
  // optional holding an empty vector is a list with no targets. Callers have to tell them apart.
  std::optional<std::vector<Actor*>> SkillTargets(Actor* actor, int32_t skillIndex) override;
  void UpdateSkillTarget(Actor* actor, int32_t skillIndex) override;
  Actor* LinkSupportActor(int32_t index) override;
  void UpdateLinkSupportSkillTarget(int32_t index) override;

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
  // Three overloads share this name. Text with an actor, even a string literal, picks this one,
  // because a literal converts to std::string and not to a CutScene pointer. Text alone picks the
  // overload further down, and a CutScene pointer with an actor picks the script one.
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
  // A script's cut scene: the keep-camera flag clears and the cut-scene start is raised.
  void PlayCutScene(sequencer::CutScene* cutScene, Actor* actor) override;
  // Reads the stored reference at every call, so ask again after another cut scene starts instead
  // of keeping the pointer.
  Actor* cutSceneActor() override { return cutSceneActor_.Get(); }
  // Not part of any interface, so it can be read just through this concrete class. SetKeepCamera
  // is the writing side.
  bool keepCamera() const { return keepCamera_; }
  // The height class of the actor's body, which picks its cut scenes.
  int32_t HeightClass(Actor& actor);

  // ============================================================================================
  // effects / fly texts / darkening
  // ============================================================================================
  // Filled from the battle's settings asset once it has loaded.
  const PerformanceSettings& settings() const override;
  void MakeEffect(const AilmentEffect& effect) override;
  engine::Vector3 EnemyEffectScaleAtHead(Actor* actor) const override;
  float defaultEffectDuration() const override;
  void RemoveStatusAilmentEffectObject(Actor* actor, StatusAilments ailment, float delay) override;
  bool HasStatusAilmentEffectObjects(Actor* actor) const override;
  bool IsShowingStatusAilmentEffect(Actor* actor) const override;
  void GenerateMovingMissText(Actor& actor) override;
  void GenerateDownText(Actor& actor) override;
  void GenerateResistText(Actor& actor) override;
  void GenerateMissText(Actor* actor) override;
  void GenerateReflectText(Actor* actor) override;
  const AllBurstChargeDirectionConfig& allBurstChargeDirection() const override { return allBurstDirection_; }
  void PlayEatAllAtOnceCutin() override;
  void PlayMonopoly(const engine::Color& color, const engine::Color& addColor, float keepTime,
                    float speed) override;
  void StopMonopoly() override;
  // Shares its name with the status ailment version above; the argument list alone decides which
  // one runs. Script, owner and target are pointers, so each can be null as far as the signature
  // goes.
  void MakeEffect(const EffectEventArgs& e, ActionScript* script, Actor* owner, Actor* target, float playTime) override;
  void ActivateTrail(Actor* actor, const EffectEventArgs& e, ActionScript* script, float finishTime) override;
  void SetEffectsLocked(bool locked) override;
  void CreateBullet(Actor* owner, Actor* target, const BulletData& data) override;
  // The tracks are read-only, but playInfo is a mutable reference, so the caller's own record can
  // change during the call.
  void ActivatePusher(Actor& actor, const engine::RecordList<TransformPushTrack>& tracks,
                      PlayScriptInfo& playInfo) override;

  // ============================================================================================
  // announcer
  // ============================================================================================
  void PlayOpeningAnnouncer(std::function<void()> onFinish) override;
  // There is no callback here, unlike the opening announcement: the end is raised through
  // onEndPlayTurnAnnounce. Subscribe before calling, or an announcement that ends early can go
  // unheard.
  void PlayTurnAnnouncement(int32_t turnCount) override;
  ListenerEvent<>& onEndPlayTurnAnnounce() override { return onEndPlayTurnAnnounce_; }

  // ============================================================================================
  // sound / voices
  // ============================================================================================
  void PlaySE(SEIndex index, bool canPlayDuplicatedOnFrame) override;
  void PlayPersonVoice(Actor* speaker, int32_t situation) override;
  void RandomSituationVoice(const std::vector<Actor*>& candidates, int32_t situation) override;
  // Differs from the overload above in three ways: the actor is a reference, the situation is an
  // enum value instead of a raw number, and a bool comes back. Passing `actor` or `&actor`
  // therefore changes which one is called.
  bool PlayPersonVoice(Actor& actor, PersonVoiceSituation situation) override;

  // ============================================================================================
  // win / results / leaving
  // ============================================================================================
  Actor* ChoiceWinPerformer() override;
  // The performer is a pointer of the kind ChoiceWinPerformer returns. The end of the animation
  // can be awaited through the callback or polled with IsWinAnimationPlaying.
  void PlayWin(Actor* performer, std::function<void()> onFinish) override;
  bool IsWinAnimationPlaying() const override;
  void PlayMissionFailed(std::function<void()> onFinish) override;
  void RefreshCoins(std::function<void(int32_t)> onCoins, OnError onError) override;
  void RequestContinue(int32_t cost, std::function<void()> onAccepted, OnError onRefused) override;
  void ChangeScene(const std::string& sceneName) override;
  void LoadMissionScene() override;
  void ReturnToTitle() override;
  bool IsMissionClearedBefore() const override;
  // The flag given to onEnd separates a scenario that played from one that didn't, so a caller can
  // continue its flow in either case and still know which happened.
  void PlayScenario(Scenario situation, int32_t optionId, bool skipEnable,
                    std::function<void(bool played)> onEnd) override;
  void OpenResult() override;

  // ============================================================================================
  // scripts every character shares (the presentation settings)
  // ============================================================================================
  ActionHeader* recieveLinkAidHeader() override { return recieveLinkAidHeader_.Get(); }
  ActionHeader* continueHeaderSecond() override { return continueHeaderSecond_.Get(); }
  ActionHeader* continueHeaderSecondMute() override { return continueHeaderSecondMute_.Get(); }
  ActionHeader* deathHeader() override { return deathHeader_.Get(); }
  // Supplies the scripts returned by the four accessors above, all in one call. The parameters
  // share one type, so a wrong order compiles and would play the wrong script; it follows the
  // order of the accessors.
  void SetSharedScripts(ActionHeader* recieveLinkAid, ActionHeader* continueSecond, ActionHeader* continueSecondMute,
                        ActionHeader* death);

  // ============================================================================================
  // bundles and resources
  // ============================================================================================
  void TakeBundleReferences() override;
  engine::Routine ReleaseBattleStartBundles() override;
  engine::Routine ReleaseDuringBattleBundles() override;
  // Returns nothing to wait on, in contrast to the two release routines above.
  void UnloadAll() override;
  // The info is a mutable reference here and const in CreateMap, so loading may write into it. It
  // must outlive the returned routine, which can still be running after this call has returned.
  engine::Routine LoadResources(BattleInfo& info, OnError onError) override;
  void CreateMap(const BattleInfo& info) override;

 protected:
  // Whatever is installed on waking has to be taken out again in OnDestroy, since a slot left
  // filled would point at a destroyed object.
  void Awake() override;
  void OnDestroy() override;

 private:
  // Runs `onFinish` after `seconds` of battle time on the actor (dropped with the actor), or on
  // this object without one.
  void After(Actor* actor, float seconds, std::function<void()> onFinish);
  // The stand-in of an action for an actor without its actions: action state, then the end.
  void PlayStandIn(Actor& actor);

  // The accessor hands out this event itself, not a copy, so subscribers share one list and the
  // reference is valid just as long as this object lives. The same goes for the announcement event
  // below.
  engine::Event<> onPlayCutScene_;
  ListenerEvent<> onEndPlayTurnAnnounce_;
  // Held by value, so it lives and dies with this object and needs its full header, unlike the
  // announcer below.
  Tutorial::BattleTutorials tutorials_;
  engine::Ref<BattleOpeningAnnouncer> announcer_;
  // Mutable because settings() is const yet has to fill this view when the asset is available. A
  // const call can therefore write here and to the source pointer below; the two belong together
  // and must be updated together.
  mutable PerformanceSettings performanceSettings_;
  // The asset the settings view was last filled from.
  mutable const engine::Object* performanceSettingsSource_ = nullptr;
  AllBurstChargeDirectionConfig allBurstDirection_;
  engine::Ref<engine::Transform> cameraParent_;
  // Keyed by cut-scene name. CutSceneLength is const and this map isn't mutable, so a lookup there
  // has to use find or at: operator[] would insert a missing name and doesn't compile on a const
  // map.
  std::map<std::string, float> cutSceneLengths_;
  // A vector keeps the order of insertion and accepts the same actor twice.
  std::vector<engine::Ref<Actor>> fallen_;
  bool winPlaying_ = false;
  bool keepCamera_ = false;
  engine::Ref<Actor> cutSceneActor_;
  engine::Ref<sequencer::CutScene> playedCutScene_;  // the last one asked for, before any replacement
  // This and the three references below stay unset until SetSharedScripts provides them, so code
  // that asks for a shared script earlier must be ready for null.
  engine::Ref<ActionHeader> recieveLinkAidHeader_;
  engine::Ref<ActionHeader> continueHeaderSecond_;
  engine::Ref<ActionHeader> continueHeaderSecondMute_;
  engine::Ref<ActionHeader> deathHeader_;
  // The motion queries' answers never change.
  uint64_t motionStamp_ = ITurnServices::NewMotionStamp();
};

}  // namespace Battle::Presentation
