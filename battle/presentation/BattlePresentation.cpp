#include "battle/presentation/BattlePresentation.h"

#include <utility>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "battle/flow/WaitBattleTime.h"
#include "battle/presentation/BattleOpeningAnnouncer.h"
#include "battle/presentation/BattlePositionFactory.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"

namespace Battle::Presentation {

namespace {

template <class I>
void InstallInto(I* service, engine::Object* owner) {
  app::ServiceSlot<I>::Set(service, owner);
}

template <class I>
void ClearIfMine(I* service) {
  if (app::ServiceSlot<I>::Get() == service) app::ServiceSlot<I>::Clear();
}

engine::Routine CallAfterBattleTime(float seconds, std::function<void()> f) {
  if (seconds > 0) co_await WaitBattleTime(seconds);
  if (f) f();
}

engine::Routine CallAfterSeconds(float seconds, std::function<void()> f) {
  if (seconds > 0) co_await engine::WaitForSeconds{seconds};
  if (f) f();
}

engine::Routine WaitSeconds(float seconds) {
  if (seconds > 0) co_await engine::WaitForSeconds{seconds};
}

engine::Routine LoadOneFrameEach(size_t count) {
  for (size_t i = 0; i < count; ++i) co_await engine::WaitForNextFrame{};
}

void FinishScript(const engine::Ref<Actor>& actor) {
  if (actor)
    if (ActorEvents* e = actor->events()) e->onFinishScript().Invoke(nullptr);
}

}  // namespace

void BattlePresentation::Awake() {
  engine::SceneObject* camera = engine::SceneObject::Create("BattleCameraParent");
  camera->GetTransform()->SetParent(GetSceneObject()->GetTransform(), false);
  cameraParent_ = camera->GetTransform();
  cutSceneLengths_ = {{battleStartCutScene(), 2.0f * standInSeconds}, {waveStartCutScene(), 1.5f * standInSeconds}};
  InstallInto<IActorPresentation>(this, this);
  InstallInto<IActorDeathPresentation>(this, this);
  InstallInto<ITurnActionPresentation>(this, this);
  InstallInto<IPerformancePresentation>(this, this);
  InstallInto<IActorCombatPresentation>(this, this);
  InstallInto<IBattleFlowServices>(this, this);
  InstallInto<IRoundPresentation>(this, this);
  // The formation places live beside the presentation on the battle scene.
  if (!GetSceneObject()->GetComponent<BattlePosition::BattlePositionFactory>())
    GetSceneObject()->AddComponent<BattlePosition::BattlePositionFactory>();
  // So does the announcer; the end of its turn banner is the round's turn-announce end.
  auto* announcer = GetSceneObject()->GetComponent<BattleOpeningAnnouncer>();
  if (!announcer) announcer = GetSceneObject()->AddComponent<BattleOpeningAnnouncer>();
  announcer_ = announcer;
  announcer->onEndPlayTurnAnnounce.Add(ListenerEvent<>::KeyOf(this, 0),
                                       [self = engine::Ref<BattlePresentation>(this)] {
                                         if (self) self->onEndPlayTurnAnnounce_.Invoke();
                                       });
}

void BattlePresentation::OnDestroy() {
  ClearIfMine<IActorPresentation>(this);
  ClearIfMine<IActorDeathPresentation>(this);
  ClearIfMine<ITurnActionPresentation>(this);
  ClearIfMine<IPerformancePresentation>(this);
  ClearIfMine<IActorCombatPresentation>(this);
  ClearIfMine<IBattleFlowServices>(this);
  ClearIfMine<IRoundPresentation>(this);
}

void BattlePresentation::After(Actor* actor, float seconds, std::function<void()> onFinish) {
  if (actor)
    actor->StartRoutine(CallAfterBattleTime(seconds, std::move(onFinish)));
  else
    StartRoutine(CallAfterBattleTime(seconds, std::move(onFinish)));
}

// ==============================================================================================
// actor actions
// ==============================================================================================

void BattlePresentation::Appear(Actor* actor) {
  if (!actor) return;
  engine::Ref<Actor> self(actor);
  After(actor, 3.0f * standInSeconds, [self] { FinishScript(self); });
}

void BattlePresentation::StopAction(Actor*) {}

int32_t BattlePresentation::ActiveSkillCount(Actor* actor) {
  return actor ? static_cast<int32_t>(actor->Skills().size()) : 0;
}

void BattlePresentation::EnemyDead(Actor& actor, std::function<void()> onFinish, bool) {
  After(&actor, standInSeconds, std::move(onFinish));
}

void BattlePresentation::PlayerDead(Actor& actor, std::function<void()> onFinish) {
  After(&actor, standInSeconds, std::move(onFinish));
}

void BattlePresentation::SetContinueAction(Actor&) {}

bool BattlePresentation::IsFirstContinueScript(Actor&, const ActionHeader*) { return false; }

void BattlePresentation::SetDefaultWeaponForm(Actor&) {}

void BattlePresentation::Activation(Actor& actor, std::function<void()> onFinish) {
  After(&actor, standInSeconds, std::move(onFinish));
}

void BattlePresentation::Down(Actor& actor, std::function<void()> onFinish) {
  After(&actor, standInSeconds, std::move(onFinish));
}

void BattlePresentation::DownRecovery(Actor& actor, std::function<void()> onFinish) {
  After(&actor, standInSeconds, std::move(onFinish));
}

Skill::ISkill* BattlePresentation::GetActiveSkill(Actor&, int32_t) { return nullptr; }

Skill::ISkill* BattlePresentation::GetPassiveSkill(Actor&, int32_t) { return nullptr; }

void BattlePresentation::AppearsFromInvoke(Actor* actor, std::function<void()> onEnd) {
  After(actor, standInSeconds, std::move(onEnd));
}

void BattlePresentation::PlayMotion(Actor*, MotionState) {}

float BattlePresentation::ScriptTime(Actor*) const { return 0.0f; }

HitStopMode BattlePresentation::hitStop(Actor&) { return HitStopMode::None; }

StumbleType BattlePresentation::stumbleType(Actor&) { return StumbleType::Light; }

std::optional<WeaponForm> BattlePresentation::weaponForm(Actor&) { return std::nullopt; }

std::optional<WeaponForm> BattlePresentation::weaponDefaultForm(Actor&) { return std::nullopt; }

std::optional<PlayingScript> BattlePresentation::playingScript(Actor&) { return std::nullopt; }

void BattlePresentation::CutAction(Actor&) {}

void BattlePresentation::PlayContinue(Actor* character, bool isFirst, std::function<void()> onFinish) {
  bool marked = false;
  for (const auto& f : fallen_) marked = marked || f.Get() == character;
  // A character that did not fall last only hides during the first part and never calls back.
  if (isFirst && !marked) return;
  After(nullptr, standInSeconds, std::move(onFinish));
}

void BattlePresentation::PlayDowning(Actor* character) { fallen_.emplace_back(character); }

void BattlePresentation::AllInvokePassiveSkill(Actor*) {}

void BattlePresentation::RefleshActors() {}

void BattlePresentation::LookatImmediate(Actor*, const engine::Vector3&) {}

void BattlePresentation::CommonMove(Actor*, const engine::Vector3&, const engine::Vector3&, bool,
                                    std::function<void()> onFinished, float moveTime) {
  StartRoutine(CallAfterSeconds(moveTime, std::move(onFinished)));
}

void BattlePresentation::HideActors(std::span<Actor* const>) {}

void BattlePresentation::ShowActors(std::span<Actor* const>) {}

void BattlePresentation::ShowActor(Actor*, bool) {}

float BattlePresentation::BodyHeight(Actor&) { return 1.0f; }

engine::Transform* BattlePresentation::CharaOffset(Actor&) { return nullptr; }

float BattlePresentation::BodyRadius(Actor&) { return 1.0f; }

float BattlePresentation::AllPladationDistance(Actor&) { return 1.0f; }

std::string BattlePresentation::ModelName(Actor* actor) const { return actor ? actor->Name() : std::string(); }

// ==============================================================================================
// HUD / windows
// ==============================================================================================

void BattlePresentation::UpdateTargetLines() {}

bool BattlePresentation::IsEnemyCursorEnabled() const { return false; }

bool BattlePresentation::IsAppReady() const { return true; }

void BattlePresentation::OpenLoading() {}

void BattlePresentation::CloseLoading() {}

engine::Routine BattlePresentation::FadeIn(float time) { return WaitSeconds(time); }

engine::Routine BattlePresentation::ShowLoadTips() { return WaitSeconds(0.1f * standInSeconds); }

void BattlePresentation::SetUpCharacter(Actor&, const ActorInfo&, int32_t) {}

void BattlePresentation::CreateBuddiesAndInterface(const BattleInfo&) {}

void BattlePresentation::SceneReady() {}

void BattlePresentation::SetBackKeyCallback(std::function<void()>) {}

bool BattlePresentation::IsTutorialDone() const { return true; }

void BattlePresentation::SetConfirmSkipAll(bool) {}

void BattlePresentation::StartTutorialEvents(std::function<void()>) {}

bool BattlePresentation::CloseBackdropWindow() { return false; }

// Dialogs stay unanswered until the battle interface shows them.
void BattlePresentation::ShowDialog(const std::string&, std::function<void()>) {}

void BattlePresentation::ShowRetryDialog(const std::string&, std::function<void()>, std::function<void()>) {}

void BattlePresentation::OpenContinuePrompt(int32_t, int32_t, std::function<void()>, std::function<void()>) {}

void BattlePresentation::OpenRetirePrompt(bool, std::function<void()>, std::function<void()>) {}

void BattlePresentation::CloseBattleWindows(bool) {}

void BattlePresentation::CreateEnemyUI(Actor*, int32_t) {}

void BattlePresentation::InitializeEnemyDetailUI() {}

void BattlePresentation::ClearEnemyUI() {}

void BattlePresentation::CloseRetireConfirmWindow() {}

void BattlePresentation::CloseOptionWindow() {}

void BattlePresentation::OpenMessage(const std::string&) {}

void BattlePresentation::CloseCurrentDialog() {}

void BattlePresentation::StartLimitedTutorials() {}

// ==============================================================================================
// camera / cut scenes
// ==============================================================================================

void BattlePresentation::PrepareToFitCharacters() {}

void BattlePresentation::PlayActionPhaseCutScene(Actor&) {}

void BattlePresentation::SetRefreshWhenPlayCutScene() {}

void BattlePresentation::ResetRefreshWhenPlayCutScene() {}

void BattlePresentation::PlayAllBurstChargeCutScene(Actor&, int32_t) {}

void BattlePresentation::PlayDowningCutScene(Actor*) {}

void BattlePresentation::PlayCutScene(const std::string&, Actor*) {}

bool BattlePresentation::IsPlayingCutScene(const std::string&) const { return false; }

void BattlePresentation::PlayContinueCutScene() {}

engine::Transform* BattlePresentation::cameraParent() { return cameraParent_.Get(); }

void BattlePresentation::RefreshCameras() {}

void BattlePresentation::PlayCutScene(const std::string&) {}

float BattlePresentation::CutSceneLength(const std::string& cutScene) const {
  auto it = cutSceneLengths_.find(cutScene);
  return it == cutSceneLengths_.end() ? 0.0f : it->second;
}

void BattlePresentation::SetKeepCamera(bool) {}

std::string BattlePresentation::battleStartCutScene() const { return "battle start"; }

std::string BattlePresentation::waveStartCutScene() const { return "wave start"; }

// ==============================================================================================
// effects / fly texts / darkening
// ==============================================================================================

void BattlePresentation::MakeEffect(const AilmentEffect&) {}

engine::Vector3 BattlePresentation::EnemyEffectScaleAtHead(Actor*) const { return {1.0f, 1.0f, 1.0f}; }

float BattlePresentation::defaultEffectDuration() const { return 6.0f; }

void BattlePresentation::RemoveStatusAilmentEffectObject(Actor*, StatusAilments, float) {}

bool BattlePresentation::HasStatusAilmentEffectObjects(Actor*) const { return false; }

bool BattlePresentation::IsShowingStatusAilmentEffect(Actor*) const { return false; }

void BattlePresentation::GenerateMovingMissText(Actor&) {}

void BattlePresentation::GenerateDownText(Actor&) {}

void BattlePresentation::GenerateResistText(Actor&) {}

void BattlePresentation::PlayEatAllAtOnceCutin() {}

void BattlePresentation::PlayMonopoly(const engine::Color&, const engine::Color&, float, float) {}

void BattlePresentation::StopMonopoly() {}

// ==============================================================================================
// announcer
// ==============================================================================================

void BattlePresentation::PlayOpeningAnnouncer(std::function<void()> onFinish) {
  if (announcer_) announcer_->Play(std::move(onFinish));
}

void BattlePresentation::PlayTurnAnnouncement(int32_t turnCount) {
  if (announcer_) announcer_->PlayTurn(turnCount);
}

// ==============================================================================================
// sound / voices
// ==============================================================================================

void BattlePresentation::PlaySE(SEIndex, bool) {}

void BattlePresentation::PlayPersonVoice(Actor*, int32_t) {}

void BattlePresentation::RandomSituationVoice(const std::vector<Actor*>&, int32_t) {}

bool BattlePresentation::PlayPersonVoice(Actor&, PersonVoiceSituation) { return false; }

// ==============================================================================================
// win / results / leaving
// ==============================================================================================

Actor* BattlePresentation::ChoiceWinPerformer() { return nullptr; }

void BattlePresentation::PlayWin(Actor*, std::function<void()> onFinish) {
  winPlaying_ = true;
  engine::Ref<BattlePresentation> self(this);
  After(nullptr, standInSeconds, [self, onFinish = std::move(onFinish)] {
    if (self) self->winPlaying_ = false;
    if (onFinish) onFinish();
  });
}

void BattlePresentation::PlayMissionFailed(std::function<void()> onFinish) {
  if (announcer_) announcer_->PlayMissionEnd(BattleOpeningAnnouncer::AnnounceType::MissionFailed, std::move(onFinish));
  else After(nullptr, standInSeconds, std::move(onFinish));
}

void BattlePresentation::RefreshCoins(std::function<void(int32_t)> onCoins, OnError) {
  if (onCoins) onCoins(0);
}

void BattlePresentation::RequestContinue(int32_t, std::function<void()> onAccepted, OnError) {
  if (onAccepted) onAccepted();
}

void BattlePresentation::ChangeScene(const std::string&) {}

void BattlePresentation::LoadMissionScene() {}

void BattlePresentation::ReturnToTitle() {}

bool BattlePresentation::IsMissionClearedBefore() const { return true; }

void BattlePresentation::PlayScenario(Scenario, int32_t, bool, std::function<void(bool)> onEnd) {
  if (onEnd) onEnd(false);
}

void BattlePresentation::OpenResult() {}

// ==============================================================================================
// bundles and resources
// ==============================================================================================

void BattlePresentation::TakeBundleReferences() {}

engine::Routine BattlePresentation::ReleaseBattleStartBundles() { return WaitSeconds(0.0f); }

engine::Routine BattlePresentation::ReleaseDuringBattleBundles() { return WaitSeconds(0.0f); }

void BattlePresentation::UnloadAll() {}

engine::Routine BattlePresentation::LoadResources(BattleInfo& info, OnError) {
  return LoadOneFrameEach(info.maps.size() + info.characters.size());
}

void BattlePresentation::CreateMap(const BattleInfo&) {}

}  // namespace Battle::Presentation

namespace {
const engine::TypeRegistration<Battle::Presentation::BattlePresentation> presentationType;
}  // namespace
