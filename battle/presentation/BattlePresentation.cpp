#include "battle/presentation/BattlePresentation.h"
#include "app/ILobbyServices.h"
#include "app/ISceneChangeState.h"
#include "app/ServiceSlot.h"
#include "app/sound/SoundUtility.h"
#include "battle/flow/IGameManager.h"

#include <utility>

#include "battle/presentation/EffectManager.h"
#include "net/player/User.h"
#include "battle/presentation/EffectSettings.h"
#include "battle/presentation/EffectUtility.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorStateMachine.h"
#include "battle/actors/StatusAilmentAction.h"
#include "battle/presentation/ActionDirector.h"
#include "battle/presentation/ActorActions.h"
#include "battle/presentation/BattleSoundService.h"
#include "battle/presentation/ActorFormChanger.h"
#include "battle/presentation/ActorMotionServices.h"
#include "battle/presentation/BattleCamera.h"
#include "battle/presentation/RefreshUtility.h"
#include "battle/presentation/ScreenVibrator.h"
#include "battle/flow/BattleConfig.h"
#include "battle/resources/BattleAssets.h"
#include "battle/resources/BattleResources.h"
#include "battle/presentation/SoundService.h"
#include "battle/presentation/TransformPusher.h"
#include "battle/resources/ActionHeader.h"
#include "battle/resources/ActorAssets.h"
#include "battle/resources/ActorWeapon.h"
#include "battle/skill/Skill.h"
#include "battle/skill/targets/selectors/Cycle.h"
#include "battle/flow/WaitBattleTime.h"
#include "battle/flow/BattleManager.h"
#include "battle/hud/BattleHud.h"
#include "battle/turn/LinkSupportManager.h"
#include "battle/presentation/BattleOpeningAnnouncer.h"
#include "battle/presentation/BattlePositionFactory.h"
#include "battle/presentation/ActorNodes.h"
#include "battle/presentation/Bullets.h"
#include "battle/presentation/Cutins.h"
#include "battle/presentation/HideUtility.h"
#include "battle/presentation/MonopolyActionManager.h"
#include "battle/presentation/PerformanceSettings.h"
#include "battle/presentation/StagingServices.h"
#include "battle/presentation/TargetLineManager.h"
#include "battle/presentation/WinPerformance.h"
#include "battle/resources/BattleAssets.h"
#include "battle/resources/BattleResources.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "ui/CommonDialogue.h"

namespace Battle::Presentation {

namespace {

template <class I>
void InstallInto(I* service, engine::Object* owner) {
  app::ServiceSlot<I>::Set(service, owner);
}

// Leaves the slot alone when another service has taken it over since, so destroying an old
// presentation does not unplug its successor.
template <class I>
void ClearIfMine(I* service) {
  if (app::ServiceSlot<I>::Get() == service) app::ServiceSlot<I>::Clear();
}

// Counts in battle time, unlike CallAfterSeconds, which uses the engine's seconds. With zero or
// fewer seconds there is no wait at all and f runs as soon as the routine does.
engine::Routine CallAfterBattleTime(float seconds, std::function<void()> f) {
  if (seconds > 0) co_await WaitBattleTime(seconds);
  if (f) f();
}

engine::Routine CallAfterSeconds(float seconds, std::function<void()> f) {
  if (seconds > 0) co_await engine::WaitForSeconds{seconds};
  if (f) f();
}

// For interface calls that must return a routine to wait on although nothing is shown meanwhile.
// Zero seconds gives a routine that ends without suspending.
engine::Routine WaitSeconds(float seconds) {
  if (seconds > 0) co_await engine::WaitForSeconds{seconds};
}

// One suspension per item: a count of 3 takes three frames, and a count of 0 ends at once.
engine::Routine LoadOneFrameEach(size_t count) {
  for (size_t i = 0; i < count; ++i) co_await engine::WaitForNextFrame{};
}

void FinishScript(const engine::Ref<Actor>& actor) {
  if (actor)
    if (ActorEvents* e = actor->events()) e->onFinishScript().Invoke(nullptr);
}

ActorActions* ActionsOf(Actor* actor) { return actor ? actor->GetComponent<ActorActions>() : nullptr; }

// Null when the script of the moment is missing: the script player would wait for it forever,
// so the timed stand-in plays instead.
ActorActions* ActionsWith(Actor* actor, const ActionHeader* script) { return script ? ActionsOf(actor) : nullptr; }

const ActionHeader* WinScriptOf(Actor* actor) {
  return actor && actor->Assets() ? actor->Assets()->winActionHeader.Get() : nullptr;
}

// Adapts a plain callback to the action component's form. The bool it reports is dropped, so
// callers of the presentation learn that an action ended but not how.
ActorActions::OnFinishCallback Ended(std::function<void()> onFinish) {
  return [onFinish = std::move(onFinish)](bool) {
    if (onFinish) onFinish();
  };
}

}  // namespace

void BattlePresentation::Awake() {
  // Made under this object as the fallback that cameraParent() returns while the battle camera
  // offers no parent of its own.
  engine::SceneObject* camera = engine::SceneObject::Create("BattleCameraParent");
  camera->GetTransform()->SetParent(GetSceneObject()->GetTransform(), false);
  cameraParent_ = camera->GetTransform();
  // Used by CutSceneLength only while there is no camera rig. The lengths are worked out once:
  // with standInSeconds at 1 the battle start lasts 2 and a wave start 1.5, and changing
  // standInSeconds later does not alter them.
  cutSceneLengths_ = {{battleStartCutScene(), 2.0f * standInSeconds}, {waveStartCutScene(), 1.5f * standInSeconds}};
  // Each interface has its own slot, and OnDestroy clears the same set. A service added here needs
  // its line there too, or the slot would go on pointing at a destroyed presentation.
  InstallInto<IActorPresentation>(this, this);
  InstallInto<IActorDeathPresentation>(this, this);
  InstallInto<ITurnActionPresentation>(this, this);
  InstallInto<IPerformancePresentation>(this, this);
  // Resting ailment reactions rest on the answers of the presentation that was here before.
  StatusAilmentAction::WakeResting();
  InstallInto<IActorCombatPresentation>(this, this);
  InstallInto<IBattleFlowServices>(this, this);
  InstallInto<IRoundPresentation>(this, this);
  InstallInto<IActorActions>(this, this);
  InstallInto<IActorActionPresentation>(this, this);
  InstallInto<IActionEventServices>(this, this);
  InstallInto<IBattleInterfacePanels>(this, this);
  InstallInto<ITurnServices>(this, this);
  // The formation places live beside the presentation on the battle scene.
  if (!GetSceneObject()->GetComponent<BattlePosition::BattlePositionFactory>())
    GetSceneObject()->AddComponent<BattlePosition::BattlePositionFactory>();
  // So does the announcer; the end of its turn banner is the round's turn-announce end.
  auto* announcer = GetSceneObject()->GetComponent<BattleOpeningAnnouncer>();
  // An announcer already placed on the scene object is reused with its own durations and
  // corrections; one added here starts with the default durations of 0.
  if (!announcer) announcer = GetSceneObject()->AddComponent<BattleOpeningAnnouncer>();
  announcer_ = announcer;
  // The listener holds a reference rather than a bare `this`, and tests it, because the announcer
  // is a separate component and its banner may end after the presentation has gone.
  announcer->onEndPlayTurnAnnounce.Add(ListenerEvent<>::KeyOf(this, 0),
                                       [self = engine::Ref<BattlePresentation>(this)] {
                                         if (self) self->onEndPlayTurnAnnounce_.Invoke();
                                       });
  // Static, so the pointer in the slot stays valid for the rest of the program and does not depend
  // on this object's lifetime.
  static ActorMotionServices motionServices;
  app::ServiceSlot<IActorMotionServices>::Set(&motionServices, this);
  // The scripts', announcer's and HUD's sounds and voices, unless a test holds the slot.
  BattleSoundService::InstallFor(this);
  // The staging: darkening, cut-ins, the win, target lines and the all-burst layout.
  allBurstDirection_ = AllBurstChargeDirectionConfig::Instance();
  // An existing manager is kept; a second one would compete with it for the singleton instance
  // that PlayMonopoly and StopMonopoly look up.
  if (!MonopolyActionManager::Instance())
    engine::SceneObject::Create("MonopolyActionManager")->AddComponent<MonopolyActionManager>();
  if (!GetSceneObject()->GetComponent<StagingServices>()) GetSceneObject()->AddComponent<StagingServices>();
  // Screen shakes land on a vibrator added to their target at the first shake.
  static ScreenVibrators vibrators;
  app::ServiceSlot<IScreenVibrator>::Set(&vibrators, this);
}

void BattlePresentation::OnDestroy() {
  tutorials_.Clear();
  SoundService::SetAll2DSound();
  // Only slots that still hold this object are emptied. The casts to the interfaces give the same
  // addresses that Awake stored, so the comparison holds despite the multiple inheritance.
  ClearIfMine<IActorPresentation>(this);
  ClearIfMine<IActorDeathPresentation>(this);
  ClearIfMine<ITurnActionPresentation>(this);
  ClearIfMine<IPerformancePresentation>(this);
  ClearIfMine<IActorCombatPresentation>(this);
  ClearIfMine<IBattleFlowServices>(this);
  ClearIfMine<IRoundPresentation>(this);
  ClearIfMine<IActorActions>(this);
  ClearIfMine<IActorActionPresentation>(this);
  ClearIfMine<IActionEventServices>(this);
  ClearIfMine<IBattleInterfacePanels>(this);
  ClearIfMine<ITurnServices>(this);
  Hud::BattleHud::ReleaseBackKey();
}

// The actor hosts the wait when there is one, otherwise the presentation does. Callers pass null
// on purpose where the wait should not hang on a particular actor, as PlayContinue and PlayWin do.
void BattlePresentation::After(Actor* actor, float seconds, std::function<void()> onFinish) {
  if (actor)
    actor->StartRoutine(CallAfterBattleTime(seconds, std::move(onFinish)));
  else
    StartRoutine(CallAfterBattleTime(seconds, std::move(onFinish)));
}

// ==============================================================================================
// actor actions
// ==============================================================================================

void BattlePresentation::PlayStandIn(Actor& actor) {
  if (ActorStateMachine* machine = actor.stateMachine()) machine->SetState(ActorState::Action);
  engine::Ref<Actor> self(&actor);
  After(&actor, standInSeconds, [self] { FinishScript(self); });
}

void BattlePresentation::Attack(Actor& actor) {
  if (ActorActions* actions = ActionsOf(&actor)) return actions->Attack();
  PlayStandIn(actor);
}

void BattlePresentation::ActiveSkill(Actor& actor, int32_t index, bool force, bool allBurstChargeSkill) {
  if (ActorActions* actions = ActionsOf(&actor)) return actions->ActiveSkill(index, force, allBurstChargeSkill);
  PlayStandIn(actor);
}

void BattlePresentation::LinkSupport(Actor& actor, int32_t index, bool force) {
  if (ActorActions* actions = ActionsOf(&actor)) return actions->LinkSupport(index, force);
  PlayStandIn(actor);
}

void BattlePresentation::PassiveSkill(Actor& actor, int32_t index, bool noDirection) {
  if (ActorActions* actions = ActionsOf(&actor)) return actions->PassiveSkill(index, noDirection);
  PlayStandIn(actor);
}

void BattlePresentation::Appear(Actor* actor) {
  if (!actor) return;
  if (ActorActions* actions = ActionsOf(actor)) return actions->Appear();
  engine::Ref<Actor> self(actor);
  After(actor, 3.0f * standInSeconds, [self] { FinishScript(self); });
}

void BattlePresentation::StopAction(Actor* actor) {
  if (ActorActions* actions = ActionsOf(actor)) actions->StopAction();
}

// Without the component the count comes from the actor's own skill list. GetActiveSkill has no
// such fallback, so a positive count here does not promise that a skill can be fetched.
int32_t BattlePresentation::ActiveSkillCount(Actor* actor) {
  if (ActorActions* actions = ActionsOf(actor)) return actions->skillCount();
  return actor ? static_cast<int32_t>(actor->Skills().size()) : 0;
}

void BattlePresentation::EnemyDead(Actor& actor, std::function<void()> onFinish, bool fast) {
  if (ActorActions* actions = ActionsOf(&actor)) return actions->EnemyDead(Ended(std::move(onFinish)), fast);
  After(&actor, standInSeconds, std::move(onFinish));
}

void BattlePresentation::PlayerDead(Actor& actor, std::function<void()> onFinish) {
  if (ActorActions* actions = ActionsWith(&actor, deathHeader())) return actions->PlayerDead(Ended(std::move(onFinish)));
  After(&actor, standInSeconds, std::move(onFinish));
}

void BattlePresentation::SetContinueAction(Actor& actor) {
  if (ActorActions* actions = ActionsOf(&actor)) actions->SetContinueAction();
}

// Compares identity, not content: an equal copy of the weapon's script does not count. False
// without a weapon or a script, so null never matches a weapon that has no first script.
bool BattlePresentation::IsFirstContinueScript(Actor& actor, const ActionHeader* script) {
  auto* weapon = actor.GetSceneObject()->GetComponentInChildren<ActorWeapon>(true);
  return weapon && script && weapon->continueHeaderFirst() == script;
}

// The weapon is looked up among the actor's children, and an actor without one is left alone.
// Without a changer, SetForm is called only when the form really differs.
void BattlePresentation::SetDefaultWeaponForm(Actor& actor) {
  auto* weapon = actor.GetSceneObject()->GetComponentInChildren<ActorWeapon>(true);
  if (!weapon) return;
  // Through the changer when there is one, so the long flag follows.
  if (auto* changer = actor.GetComponent<ActorFormChanger>())
    changer->FormChange(weapon->defaultForm());
  else if (weapon->form() != weapon->defaultForm())
    weapon->SetForm(weapon->defaultForm());
}

void BattlePresentation::Activation(Actor& actor, std::function<void()> onFinish) {
  if (ActorActions* actions = ActionsOf(&actor)) return actions->Activation(Ended(std::move(onFinish)));
  After(&actor, standInSeconds, std::move(onFinish));
}

void BattlePresentation::Down(Actor& actor, std::function<void()> onFinish) {
  if (ActorActions* actions = ActionsOf(&actor)) return actions->Down(Ended(std::move(onFinish)));
  After(&actor, standInSeconds, std::move(onFinish));
}

void BattlePresentation::DownRecovery(Actor& actor, std::function<void()> onFinish) {
  if (ActorActions* actions = ActionsOf(&actor)) return actions->DownRecovery(Ended(std::move(onFinish)));
  After(&actor, standInSeconds, std::move(onFinish));
}

// Null without the action component, which ActiveSkillTarget turns into "no target" for
// SkillTargets and UpdateSkillTarget.
Skill::ISkill* BattlePresentation::GetActiveSkill(Actor& actor, int32_t index) {
  ActorActions* actions = ActionsOf(&actor);
  return actions ? actions->GetActiveSkill(index) : nullptr;
}

Skill::ISkill* BattlePresentation::GetPassiveSkill(Actor& actor, int32_t index) {
  ActorActions* actions = ActionsOf(&actor);
  return actions ? actions->GetPassiveSkill(index) : nullptr;
}

void BattlePresentation::AppearsFromInvoke(Actor* actor, std::function<void()> onEnd) {
  if (ActorActions* actions = ActionsOf(actor)) return actions->AppearsFromInvoke(Ended(std::move(onEnd)));
  After(actor, standInSeconds, std::move(onEnd));
}

void BattlePresentation::PlayMotion(Actor*, MotionState) {}

// With nothing playing the answer is 0, the same as for a script at its very start, so this cannot
// tell whether a script runs; playingScript can.
float BattlePresentation::ScriptTime(Actor* actor) const {
  ActorActions* actions = ActionsOf(actor);
  PlayScriptInfo* info = actions ? actions->PlayInfo() : nullptr;
  return info ? info->time() : 0.0f;
}

// Without the component the answers are neutral: no hit stop here and a light stumble below.
HitStopMode BattlePresentation::hitStop(Actor& actor) {
  ActorActions* actions = ActionsOf(&actor);
  return actions ? actions->hitStop() : HitStopMode::None;
}

StumbleType BattlePresentation::stumbleType(Actor& actor) {
  ActorActions* actions = ActionsOf(&actor);
  return actions ? actions->stumbleType() : StumbleType::Light;
}

// Empty means that the actor carries no weapon, which callers can tell apart from every real form.
std::optional<WeaponForm> BattlePresentation::weaponForm(Actor& actor) {
  auto* weapon = actor.GetSceneObject()->GetComponentInChildren<ActorWeapon>(true);
  return weapon ? std::optional<WeaponForm>(weapon->form()) : std::nullopt;
}

std::optional<WeaponForm> BattlePresentation::weaponDefaultForm(Actor& actor) {
  auto* weapon = actor.GetSceneObject()->GetComponentInChildren<ActorWeapon>(true);
  return weapon ? std::optional<WeaponForm>(weapon->defaultForm()) : std::nullopt;
}

std::optional<PlayingScript> BattlePresentation::playingScript(Actor& actor) {
  ActorActions* actions = ActionsOf(&actor);
  PlayScriptInfo* info = actions ? actions->PlayInfo() : nullptr;
  // Empty means no play info at all. Play info whose script has gone still gives a result, with
  // live = false, and headerWeaponForm is filled only when the script is an ActionHeader.
  if (!info) return std::nullopt;
  PlayingScript playing;
  playing.live = static_cast<bool>(info->script);
  if (auto* header = dynamic_cast<ActionHeader*>(info->script.Get())) playing.headerWeaponForm = header->weaponForm;
  return playing;
}

// Only raises a flag on the actor's director; it does not stop anything itself. Without a
// component or a director the call has no effect.
void BattlePresentation::CutAction(Actor& actor) {
  ActorActions* actions = ActionsOf(&actor);
  if (ActionDirector* director = actions ? actions->director() : nullptr) director->activeCut = true;
}

void BattlePresentation::PlayContinue(Actor* character, bool isFirst, std::function<void()> onFinish) {
  if (ActorActions* actions = ActionsOf(character)) return actions->PlayerContinue(Ended(std::move(onFinish)), isFirst);
  bool marked = false;
  // Null-based entries need care: the comparison is by pointer, so a reference whose actor has
  // gone no longer matches a living character.
  for (const auto& f : fallen_) marked = marked || f.Get() == character;
  // A character that did not fall last only hides during the first part and never calls back.
  if (isFirst && !marked) return;
  // The presentation hosts this wait, not the fallen character. The second part of a continue
  // always gets here, marked or not, so its callback does come.
  After(nullptr, standInSeconds, std::move(onFinish));
}

// Read by PlayContinue to decide whether a first part is answered. Repeated entries change
// nothing, because only membership is tested.
void BattlePresentation::PlayDowning(Actor* character) { fallen_.emplace_back(character); }

void BattlePresentation::AllInvokePassiveSkill(Actor* actor) {
  if (ActorActions* actions = ActionsOf(actor)) actions->AllInvokePassiveSkill();
}

void BattlePresentation::RefleshActors() { RefreshUtility::RefleshActors(); }

void BattlePresentation::LookatImmediate(Actor* actor, const engine::Vector3& point) {
  // The service object is a temporary: the call needs nothing but the actor and the point.
  if (actor) ActorMotionServices().LookatImmediate(*actor, point);
}

void BattlePresentation::CommonMove(Actor* actor, const engine::Vector3& start, const engine::Vector3& end,
                                    bool easing, std::function<void()> onFinished, float moveTime) {
  if (actor && ActorMotionServices::CanWalk(*actor))
    return ActorMotionServices::CommonMove(*actor, start, end, easing, std::move(onFinished), moveTime);
  StartRoutine(CallAfterSeconds(moveTime, std::move(onFinished)));
}

void BattlePresentation::HideActors(std::span<Actor* const> actors) { HideUtility::HideActors(actors); }

void BattlePresentation::ShowActors(std::span<Actor* const> actors) { HideUtility::ShowActors(actors); }

void BattlePresentation::ShowActor(Actor* actor, bool isAlive) { HideUtility::ShowActor(actor, isAlive); }

// A fixed height. HeightClass passes it to the battle config, so two actors get the same class
// under the same config.
float BattlePresentation::BodyHeight(Actor&) { return 1.0f; }

engine::Transform* BattlePresentation::CharaOffset(Actor&) { return nullptr; }

float BattlePresentation::BodyRadius(Actor&) { return 1.0f; }

float BattlePresentation::AllPladationDistance(Actor&) { return 1.0f; }

// The actor's own name stands in for a model name; a null actor gives an empty string.
std::string BattlePresentation::ModelName(Actor* actor) const { return actor ? actor->Name() : std::string(); }

// ==============================================================================================
// HUD / windows
// ==============================================================================================

void BattlePresentation::UpdateTargetLines() { TargetLineManager::UpdateTargetLines(); }

bool BattlePresentation::IsEnemyCursorEnabled() const { return Hud::BattleHud::IsEnemyCursorEnabled(); }

bool BattlePresentation::IsAppReady() const { return true; }

void BattlePresentation::OpenLoading() {}

void BattlePresentation::CloseLoading() {}

// Only takes the fade's time. The caller can wait on it as on a real fade, but nothing is drawn
// here.
engine::Routine BattlePresentation::FadeIn(float time) { return WaitSeconds(time); }

engine::Routine BattlePresentation::ShowLoadTips() { return WaitSeconds(0.1f * standInSeconds); }

void BattlePresentation::SetUpCharacter(Actor& character, const ActorInfo&, int32_t index) {
  Hud::BattleHud::SetUpCharacter(character, index);
}

void BattlePresentation::CreateBuddiesAndInterface(const BattleInfo&) { Hud::BattleHud::CreateInterface(); }

void BattlePresentation::SceneReady() {}

void BattlePresentation::SetBackKeyCallback(std::function<void()> callback) {
  Hud::BattleHud::SetBackKeyCallback(std::move(callback));
}

bool BattlePresentation::IsTutorialDone() const { return Ostrel::Network::User::isTutorialDone(); }

void BattlePresentation::SetConfirmSkipAll(bool skip) { Hud::BattleHud::SetConfirmSkipAll(skip); }

void BattlePresentation::StartTutorialEvents(std::function<void()> onEnd) {
  tutorials_.StartTutorialEvents(std::move(onEnd));
}

bool BattlePresentation::CloseBackdropWindow() { return Hud::BattleHud::CloseBackdropWindow(); }

// The lobby's message box; where none can be made the battle goes on as if it was answered.
void BattlePresentation::ShowDialog(const std::string& text, std::function<void()> onClose) {
  // Wrapped so that one callable serves both the box and the path without a box. It is passed to
  // Create by name, not moved, because it may still be called right after.
  auto answered = [onClose = std::move(onClose)](int) {
    if (onClose) onClose();
  };
  if (!Utility::CommonDialogue::Create(Utility::CommonDialogue::Type::OK, text, answered)) answered(0);
}

// Yes retries, No gives up; where no box can be made the battle gives up rather than retry unasked.
void BattlePresentation::ShowRetryDialog(const std::string& text, std::function<void()> onRetry,
                                         std::function<void()> onGiveUp) {
  auto answered = [onRetry = std::move(onRetry), onGiveUp = std::move(onGiveUp)](int pressed) {
    // Only Yes retries; any other result that the box reports counts as giving up.
    const auto& chosen = pressed == static_cast<int>(Utility::CommonDialogue::Result::Yes) ? onRetry : onGiveUp;
    if (chosen) chosen();
  };
  if (!Utility::CommonDialogue::Create(Utility::CommonDialogue::Type::YesNo, text, answered))
    answered(static_cast<int>(Utility::CommonDialogue::Result::No));
}

void BattlePresentation::OpenContinuePrompt(int32_t currentCoins, int32_t coinsAfter, std::function<void()> onDecide,
                                            std::function<void()> onCancel) {
  Hud::BattleHud::OpenContinuePrompt(currentCoins, coinsAfter, std::move(onDecide), std::move(onCancel));
}

void BattlePresentation::OpenRetirePrompt(bool failure, std::function<void()> onDecide, std::function<void()> onCancel) {
  Hud::BattleHud::OpenRetirePrompt(failure, std::move(onDecide), std::move(onCancel));
}

void BattlePresentation::CloseBattleWindows(bool immediately) { Hud::BattleHud::CloseBattleWindows(immediately); }

void BattlePresentation::CreateEnemyUI(Actor* enemy, int32_t index) { Hud::BattleHud::CreateEnemyUI(enemy, index); }

void BattlePresentation::InitializeEnemyDetailUI() { Hud::BattleHud::InitializeEnemyDetailUI(); }

void BattlePresentation::ClearEnemyUI() { Hud::BattleHud::ClearEnemyUI(); }

void BattlePresentation::CloseRetireConfirmWindow() { Hud::BattleHud::CloseRetireConfirmWindow(); }

void BattlePresentation::CloseOptionWindow() { Hud::BattleHud::CloseOptionWindow(); }

void BattlePresentation::OpenMessage(const std::string& text) { Hud::BattleHud::OpenMessage(text); }

void BattlePresentation::CloseCurrentDialog() {}

void BattlePresentation::StartLimitedTutorials() { tutorials_.StartLimitedTutorials(); }

void BattlePresentation::CloseTurnActionPanel() { Hud::BattleHud::CloseTurnActionPanel(); }

// ==============================================================================================
// turn services
// ==============================================================================================

bool BattlePresentation::IsAutoModeFull() const {
  // Without a battle manager the battle is treated as not being on full auto.
  BattleManager* manager = BattleManager::Instance();
  return manager && manager->isFullAuto();
}

void BattlePresentation::StartTurn() { Hud::BattleHud::StartTurn(); }

void BattlePresentation::ResetTargetCycle() { Skill::Targets::Selectors::Cycle::Reset(); }

bool BattlePresentation::IsIdleMotion(Actor*) const { return true; }

bool BattlePresentation::IsPlayingAction(Actor*) const { return false; }

namespace {
// The target object of the actor's active skill in that slot; none without one.
Skill::ISkillTarget* ActiveSkillTarget(BattlePresentation& presentation, Actor* actor, int32_t skillIndex) {
  // Goes through GetActiveSkill, so an actor without an action component has no target even when
  // its skill list is filled.
  Skill::ISkill* skill = actor ? presentation.GetActiveSkill(*actor, skillIndex) : nullptr;
  return skill ? skill->target() : nullptr;
}
}  // namespace

// Empty optional and empty list differ: the first means there is no such skill or target object,
// the second that the target currently holds no actors. Objects that are not actors are left out
// of the list.
std::optional<std::vector<Actor*>> BattlePresentation::SkillTargets(Actor* actor, int32_t skillIndex) {
  Skill::ISkillTarget* target = ActiveSkillTarget(*this, actor, skillIndex);
  if (!target) return std::nullopt;
  std::vector<Actor*> actors;
  for (engine::Object* object : target->objects())
    if (auto* chosen = dynamic_cast<Actor*>(object)) actors.push_back(chosen);
  return actors;
}

// SkillTargets only reads the target's objects and never updates them, so call this first when the
// choice should be brought up to date.
void BattlePresentation::UpdateSkillTarget(Actor* actor, int32_t skillIndex) {
  if (Skill::ISkillTarget* target = ActiveSkillTarget(*this, actor, skillIndex)) target->Update(actor);
}

Actor* BattlePresentation::LinkSupportActor(int32_t index) {
  LinkSupportManager* links = LinkSupportManager::Instance();
  // With three support skills, indices 0 to 2 are looked up; -1 and 3 give null instead of
  // reaching the manager.
  return links && index >= 0 && index < links->skillCount() ? links->GetActor(index) : nullptr;
}

void BattlePresentation::UpdateLinkSupportSkillTarget(int32_t index) {
  if (LinkSupportManager* links = LinkSupportManager::Instance()) links->UpdateSkillTarget(index);
}

// ==============================================================================================
// camera / cut scenes
// ==============================================================================================

void BattlePresentation::PrepareToFitCharacters() {
  if (BattleCamera* rig = BattleCamera::main()) rig->PrepareToFitCharacters();
}

namespace {
// The cut scenes of the battle's loaded presentation settings; none before they are loaded.
Battle::Presentation::PerformanceSettings* CutSceneSettings() {
  // Looked up again on each call, because the assets may be loaded after the presentation wakes or
  // be replaced later.
  BattleAssets* assets = BattleResources::GetBattleAssets();
  return assets ? assets->performanceSettings.Get() : nullptr;
}

sequencer::CutScene* NamedCutScene(const std::string& name) {
  Battle::Presentation::PerformanceSettings* settings = CutSceneSettings();
  return settings ? settings->NamedCutScene(name) : nullptr;
}
}  // namespace

int32_t BattlePresentation::HeightClass(Actor& actor) {
  BattleConfig* config = BattleConfig::Instance();
  // Falls back to class 0 while there is no battle config.
  return config ? config->BodyHeightClass(BodyHeight(actor)) : 0;
}

void BattlePresentation::PlayActionPhaseCutScene(Actor& enemy) {
  Battle::Presentation::PerformanceSettings* settings = CutSceneSettings();
  // Returning here also skips the shared overload, so the recorded cut scene stays as it was and
  // no play event is raised.
  if (!BattleCamera::main() || !settings) return;
  PlayCutScene(settings->ChooseActionPhaseCutScene(enemy), nullptr);
}

void BattlePresentation::SetRefreshWhenPlayCutScene() { RefreshUtility::SetRefreshWhenPlayCutScene(); }

void BattlePresentation::ResetRefreshWhenPlayCutScene() { RefreshUtility::ResetRefreshWhenPlayCutScene(); }

void BattlePresentation::PlayAllBurstChargeCutScene(Actor& monster, int32_t count) {
  Battle::Presentation::PerformanceSettings* settings = CutSceneSettings();
  if (!BattleCamera::main() || !settings) return;
  // The count picks the cut scene, while the monster goes along as its actor.
  PlayCutScene(settings->AllBurstChargeCutScene(count), &monster);
}

void BattlePresentation::PlayDowningCutScene(Actor* actor) {
  Battle::Presentation::PerformanceSettings* settings = CutSceneSettings();
  if (!actor || !BattleCamera::main() || !settings) return;
  // Characters share a single downing cut scene; for other actors the settings choose one by the
  // actor.
  PlayCutScene(actor->IsCharacter() ? settings->charaDowningCutScene.Get()
                                    : settings->VorrakDowningCutScene(*actor),
               actor);
}

void BattlePresentation::PlayCutScene(const std::string& name, Actor* actor) {
  // Without the rig the battle keeps its timed stand-ins and no cut scene starts.
  if (!BattleCamera::main()) return;
  // A name the settings don't know becomes null and is still passed on, so the shared overload
  // records it and raises its event as usual.
  PlayCutScene(NamedCutScene(name), actor);
}

bool BattlePresentation::IsPlayingCutScene(const std::string& name) const {
  BattleCamera* rig = BattleCamera::main();
  sequencer::Director* director = rig ? rig->animator() : nullptr;
  sequencer::CutScene* cut = NamedCutScene(name);
  // An idle director or an unknown name ends the check here. Without the test on `cut`, a null
  // would match a null recorded earlier and an unknown name would seem to play.
  if (!director || !director->IsPlaying() || !cut) return false;
  // The director may play a replacement for the living characters' count.
  return director->cutScene.Get() == cut || playedCutScene_.Get() == cut;
}

void BattlePresentation::PlayContinueCutScene() { PlayCutScene(std::string("continueCutScene"), nullptr); }

// The rig's parent wins whenever it exists, so the answer can change once the battle camera is
// there; callers should ask again rather than keep it.
engine::Transform* BattlePresentation::cameraParent() {
  if (engine::Transform* parent = BattleCamera::cameraParent()) return parent;
  return cameraParent_.Get();
}

// The controller and the animator are tested separately, so a rig with only one of them still gets
// that part reset.
void BattlePresentation::RefreshCameras() {
  BattleCamera* rig = BattleCamera::main();
  if (!rig) return;
  if (rig->controller()) rig->controller()->Refresh();
  if (rig->animator()) rig->animator()->Reset();
}

void BattlePresentation::PlayCutScene(const std::string& cutScene) { PlayCutScene(cutScene, nullptr); }

float BattlePresentation::CutSceneLength(const std::string& cutScene) const {
  if (BattleCamera::main()) {
    const sequencer::CutScene* cut = NamedCutScene(cutScene);
    return cut ? (cut->time > 0.0f ? cut->time : cut->length) : 0.0f;
  }
  auto it = cutSceneLengths_.find(cutScene);
  return it == cutSceneLengths_.end() ? 0.0f : it->second;
}

void BattlePresentation::SetKeepCamera(bool keep) {
  // Remembered here as well as on the controller, because the rig or its controller may not exist
  // yet when this is called.
  keepCamera_ = keep;
  if (BattleCamera* rig = BattleCamera::main(); rig && rig->controller()) rig->controller()->SetKeepCamera(keep);
}

void BattlePresentation::PlayCutScene(sequencer::CutScene* cutScene, Actor* actor) {
  // The cut scene's actor first: its skill target is what "skilltarget" resolves to.
  cutSceneActor_ = actor;
  // Records the cut scene that was asked for. The rig may play a replacement, and
  // IsPlayingCutScene needs both to recognise the request by name.
  playedCutScene_ = cutScene;
  if (BattleCamera* rig = BattleCamera::main()) rig->PlayCutScene(cutScene, actor);
  // A request to keep the camera lasts until the next cut scene; this side of the flag has to be
  // set again after it.
  keepCamera_ = false;
  // Raised last, so listeners that ask about the actor or the running cut scene already see the
  // new ones.
  onPlayCutScene_.Invoke();
}

std::string BattlePresentation::battleStartCutScene() const { return "battleStartCutScene"; }

std::string BattlePresentation::waveStartCutScene() const { return "waveStartCutScene"; }

// ==============================================================================================
// effects / fly texts / darkening
// ==============================================================================================

void BattlePresentation::MakeEffect(const AilmentEffect& effect) {
  Effect::EffectUtility::Make(Effect::EffectUtility::FindSettingsTemplate(effect.templateName), effect.actor,
                              effect.offset, effect.scale, effect.playTime, effect.isLoop, effect.ailment,
                              effect.isHeadPos, effect.isRegenerate, false, false);
}

engine::Vector3 BattlePresentation::EnemyEffectScaleAtHead(Actor* actor) const {
  BattleAssets* assets = BattleResources::GetBattleAssets();
  const Presentation::PerformanceSettings* source = assets ? assets->performanceSettings.Get() : nullptr;
  // A scale of 1 on each axis leaves the effect's size unchanged when there is no actor or the
  // settings are not loaded.
  if (!actor || !source) return {1.0f, 1.0f, 1.0f};
  return source->GetEnemyStatusAilmentEffectScaleAtHeadPosition(*actor);
}

float BattlePresentation::defaultEffectDuration() const {
  const Effect::EffectSettings* settings = Effect::EffectSettings::Instance();
  // Six seconds apply only without effect settings; a duration of 0 in loaded settings is passed
  // on as it is.
  return settings ? settings->_defaultEffectDuration : 6.0f;
}

void BattlePresentation::RemoveStatusAilmentEffectObject(Actor* actor, StatusAilments ailment, float delay) {
  Effect::EffectManager* effects = Effect::EffectManager::Instance();
  if (!effects) return;
  // None does not name an ailment here. It selects the overload without an ailment argument, while
  // any other value limits the removal to that one.
  if (ailment == StatusAilments::None) effects->RemoveStatusAilmentEffectObject(actor, delay);
  else effects->RemoveStatusAilmentEffectObject(actor, ailment, delay);
}

bool BattlePresentation::HasStatusAilmentEffectObjects(Actor* actor) const {
  Effect::EffectManager* effects = Effect::EffectManager::Instance();
  return effects && effects->HasStatusAilmentEffectObjects(actor);
}

bool BattlePresentation::IsShowingStatusAilmentEffect(Actor* actor) const {
  Effect::EffectManager* effects = Effect::EffectManager::Instance();
  return effects && effects->IsShowingStatusAilmentEffect(actor);
}

// Like the other fly texts below, it is dropped when there is no effect manager: nothing is queued
// for later.
void BattlePresentation::GenerateMovingMissText(Actor& actor) {
  if (Effect::EffectManager* effects = Effect::EffectManager::Instance()) effects->GenerateMovingMissText(&actor);
}

void BattlePresentation::GenerateDownText(Actor& actor) {
  if (Effect::EffectManager* effects = Effect::EffectManager::Instance()) effects->GenerateDownText(&actor);
}

void BattlePresentation::GenerateResistText(Actor& actor) {
  if (Effect::EffectManager* effects = Effect::EffectManager::Instance()) effects->GenerateResistText(&actor);
}

void BattlePresentation::GenerateMissText(Actor* actor) {
  if (Effect::EffectManager* effects = Effect::EffectManager::Instance()) effects->GenerateMissText(actor);
}

void BattlePresentation::GenerateReflectText(Actor* actor) {
  if (Effect::EffectManager* effects = Effect::EffectManager::Instance()) effects->GenerateReflectText(actor);
}

void BattlePresentation::PlayEatAllAtOnceCutin() { EatAllAtOnceCutinUtility::Play(nullptr); }

void BattlePresentation::PlayMonopoly(const engine::Color& color, const engine::Color& addColor, float keepTime,
                                      float speed) {
  // Awake makes sure that a manager exists, yet it is a separate scene object and may be gone by
  // now, so each call looks it up again.
  if (MonopolyActionManager* darkening = MonopolyActionManager::Instance())
    darkening->Play(color, addColor, keepTime, speed);
}

void BattlePresentation::StopMonopoly() {
  if (MonopolyActionManager* darkening = MonopolyActionManager::Instance()) darkening->Stop();
}

const Battle::PerformanceSettings& BattlePresentation::settings() const {
  BattleAssets* assets = BattleResources::GetBattleAssets();
  const Presentation::PerformanceSettings* source = assets ? assets->performanceSettings.Get() : nullptr;
  // The view is rebuilt only when the settings asset is a different object. Editing the same asset
  // in place goes unnoticed, and the reference handed out changes its content when the asset is
  // swapped.
  if (source != performanceSettingsSource_) {
    // Cleared first, so that values of the former asset do not linger when the new one is null;
    // callers then see the plain defaults.
    performanceSettings_ = Battle::PerformanceSettings{};
    if (source) source->FillView(performanceSettings_);
    performanceSettingsSource_ = source;
  }
  return performanceSettings_;
}

void BattlePresentation::MakeEffect(const EffectEventArgs& e, ActionScript* script, Actor* owner, Actor* target,
                                    float playTime) {
  Effect::EffectUtility::Make(e, script, owner, target, playTime);
}

void BattlePresentation::ActivateTrail(Actor* actor, const EffectEventArgs& e, ActionScript* script, float finishTime) {
  Effect::EffectUtility::ActivateTrail(actor, e, script, finishTime);
}

void BattlePresentation::SetEffectsLocked(bool locked) {
  if (Effect::EffectManager* effects = Effect::EffectManager::Instance()) effects->SetLocked(locked);
}

void BattlePresentation::CreateBullet(Actor* owner, Actor* target, const BulletData& data) {
  Bullets::BulletFactory::Fire({owner, target, data}, nullptr);
}

void BattlePresentation::ActivatePusher(Actor& actor, const engine::RecordList<TransformPushTrack>& tracks,
                                        PlayScriptInfo& playInfo) {
  // Leaves before the component is added, so actors whose scripts have no push tracks never get a
  // pusher.
  if (tracks.empty()) return;
  engine::SceneObject* o = actor.GetSceneObject();
  auto* pusher = o->GetComponent<Pusher::TransformPusher>();
  if (!pusher) pusher = o->AddComponent<Pusher::TransformPusher>();
  // The pusher receives the script's own time property rather than a copy of the current time, so
  // it can follow the script as it plays.
  pusher->Activate(tracks, playInfo.timeProperty());
}

// ==============================================================================================
// announcer
// ==============================================================================================

void BattlePresentation::PlayOpeningAnnouncer(std::function<void()> onFinish) {
  if (announcer_) announcer_->Play(std::move(onFinish));
}

void BattlePresentation::PlayTurnAnnouncement(int32_t turnCount) {
  // There is no callback to pass: the end of this banner comes back through
  // onEndPlayTurnAnnounce_, which Awake has tied to the announcer's event.
  if (announcer_) announcer_->PlayTurn(turnCount);
}

// ==============================================================================================
// sound / voices
// ==============================================================================================

void BattlePresentation::PlaySE(SEIndex index, bool canPlayDuplicatedOnFrame) {
  SoundService::PlaySE(index, canPlayDuplicatedOnFrame);
}

void BattlePresentation::PlayPersonVoice(Actor* speaker, int32_t situation) {
  // The interface carries the situation as a plain number, and the cast does not check its range,
  // so the caller must pass a valid Situation value.
  if (speaker) SoundService::PlayPersonVoice(*speaker, static_cast<Situation>(situation));
}

void BattlePresentation::RandomSituationVoice(const std::vector<Actor*>& candidates, int32_t situation) {
  SoundService::RandomSituationVoice(candidates, static_cast<Situation>(situation));
}

bool BattlePresentation::PlayPersonVoice(Actor& actor, PersonVoiceSituation situation) {
  return SoundService::PlayPersonVoice(actor, situation);
}

// ==============================================================================================
// win / results / leaving
// ==============================================================================================

namespace {
constexpr const char* kResultTemplate = "ResultScenarioCanvas";
constexpr const char* kResultBgm = "vuq_bgm_out_02";
constexpr const char* kMissionScene = "SceneMission";
constexpr float kLeaveTime = 0.5F;
}  // namespace

// Has to run before the mission-cleared cut-in, because the announcer takes that banner's text and
// sprite from the result stored here.
Actor* BattlePresentation::ChoiceWinPerformer() {
  ChoicePerformanceUtility::WinPerformance win = ChoicePerformanceUtility::ChoiceWinPerformance();
  // Read before the move below, which may leave win.actionActor empty. The performer is returned
  // even when no manager is there to store the rest.
  Actor* performer = win.actionActor.Get();
  if (BattleManager* manager = BattleManager::Get()) manager->winPerformance() = std::move(win);
  return performer;
}

bool BattlePresentation::IsWinAnimationPlaying() const { return winPlaying_ || WinAnimationUtility::isPlaying(); }

void BattlePresentation::PlayWin(Actor* performer, std::function<void()> onFinish) {
  winPlaying_ = true;
  engine::Ref<BattlePresentation> self(this);
  auto ended = [self, onFinish = std::move(onFinish)] {
    // Cleared before onFinish, so a callback that asks IsWinAnimationPlaying is not told that this
    // win still runs. onFinish comes even when the presentation has gone in the meantime.
    if (self) self->winPlaying_ = false;
    if (onFinish) onFinish();
  };
  if (ActorActions* actions = ActionsWith(performer, WinScriptOf(performer))) return actions->CharacterWin(Ended(std::move(ended)));
  // Hosted by the presentation, so the wait also works without a performer.
  After(nullptr, standInSeconds, std::move(ended));
}

void BattlePresentation::PlayMissionFailed(std::function<void()> onFinish) {
  // The callback comes after the banner's duration, but the banner itself stays up until the
  // announcer's DestroyAnnounce is called.
  if (announcer_) announcer_->PlayMissionEnd(BattleOpeningAnnouncer::AnnounceType::MissionFailed, std::move(onFinish));
  else After(nullptr, standInSeconds, std::move(onFinish));
}

// Answers with 0 coins from inside the call and never uses the error callback. Callers must have
// their own state ready before calling, as the reply does not come later.
void BattlePresentation::RefreshCoins(std::function<void(int32_t)> onCoins, OnError) {
  if (onCoins) onCoins(0);
}

void BattlePresentation::RequestContinue(int32_t, std::function<void()> onAccepted, OnError) {
  // Accepted at once and without looking at the first argument; here too the callback runs before
  // the call returns.
  if (onAccepted) onAccepted();
}

void BattlePresentation::ChangeScene(const std::string&) {}

void BattlePresentation::LoadMissionScene() {
  // Without a scene changer in its slot nothing happens, and the battle scene stays.
  if (app::ISceneChangeState* changer = app::ServiceSlot<app::ISceneChangeState>::Get())
    changer->ChangeScene(kMissionScene, kLeaveTime, false);
}

void BattlePresentation::ReturnToTitle() {}

bool BattlePresentation::IsMissionClearedBefore() const {
  // Without a game manager nothing offers an after-mission story.
  const IGameManager* game = app::ServiceSlot<IGameManager>::Get();
  return !game || game->IsSingleBattleCleared();
}

void BattlePresentation::PlayScenario(Scenario, int32_t, bool, std::function<void(bool)> onEnd) {
  // Nothing is played; the end is reported with false before the call returns, so whatever follows
  // the story goes on directly.
  if (onEnd) onEnd(false);
}

namespace {

// Waits for the battle music to stop, then starts the result music.
engine::Routine ResultMusic() {
  while (Sound::SoundUtility::IsPlayingBgm()) co_await engine::WaitForNextFrame{};
  Sound::SoundUtility::LoadBgmAsyncAndPlay(kResultBgm);
}

}  // namespace

void BattlePresentation::OpenResult() {
  app::ILobbyServices* lobby = app::ServiceSlot<app::ILobbyServices>::Get();
  engine::SceneObject* screen = lobby ? lobby->InstantiateTemplate(kResultTemplate, lobby->OverlayCanvas()) : nullptr;
  if (!screen) return;
  // The result screen hosts the music routine rather than the presentation, so the wait belongs to
  // the screen that it is for. A screen without a behaviour opens with no music change.
  if (auto* host = screen->GetComponent<engine::Behaviour>()) host->StartRoutine(ResultMusic());
}

// ==============================================================================================
// bundles and resources
// ==============================================================================================

void BattlePresentation::SetSharedScripts(ActionHeader* recieveLinkAid, ActionHeader* continueSecond,
                                          ActionHeader* continueSecondMute, ActionHeader* death) {
  recieveLinkAidHeader_ = recieveLinkAid;
  continueHeaderSecond_ = continueSecond;
  continueHeaderSecondMute_ = continueSecondMute;
  deathHeader_ = death;
}

void BattlePresentation::TakeBundleReferences() {}

// Nothing is released, but the caller still gets a routine to wait on, and it ends without taking
// a frame.
engine::Routine BattlePresentation::ReleaseBattleStartBundles() { return WaitSeconds(0.0f); }

engine::Routine BattlePresentation::ReleaseDuringBattleBundles() { return WaitSeconds(0.0f); }

void BattlePresentation::UnloadAll() {}

engine::Routine BattlePresentation::LoadResources(BattleInfo& info, OnError) {
  // Two maps and three characters take five frames. The sum is worked out before the routine
  // starts, so the routine does not hold on to `info`. The error callback is never used.
  return LoadOneFrameEach(info.maps.size() + info.characters.size());
}

void BattlePresentation::CreateMap(const BattleInfo&) {}

}  // namespace Battle::Presentation

namespace {
// Nothing here refers to this object again; it exists for what its constructor does during static
// initialisation.
const engine::TypeRegistration<Battle::Presentation::BattlePresentation> presentationType;
}  // namespace
