/*
 * Runs one battle from scene set-up to tear-down. Awake publishes the manager to the services
 * through which actors and summons reach it, Start registers the steps of both state machines and
 * enables the battle machine, and Initialize takes the description that the round, enemy and map
 * lookups read. NextRound moves a 1-based round number forward and restarts the round machine,
 * while RetireMission and ContinueMission drive both machines to a chosen state from outside.
 * Round and map lookups made before a description arrives answer null, zero or an empty list.
 */
#include "battle/flow/BattleManager.h"

#include <algorithm>
#include <memory>

#include "app/ServiceSlot.h"
#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/ForceActivation.h"
#include "battle/actors/IActorBuilder.h"
#include "battle/actors/IActorDeathPresentation.h"
#include "battle/actors/PooledFunctor.h"
#include "battle/actors/SpareList.h"
#include "battle/flow/BattleCounter.h"
#include "battle/flow/BattleEvents.h"
#include "battle/flow/BattleTime.h"
#include "battle/flow/IBattleFlowServices.h"
#include "battle/flow/BattleActorContext.h"
#include "battle/flow/ClientFadeManager.h"
#include "battle/skill/StatusAilmentSkillBuilder.h"
#include "battle/flow/InvokeEnemyBattle.h"
#include "battle/flow/IBattleResourceLoader.h"
#include "battle/flow/OptionUtility.h"
#include "battle/flow/SharedObject.h"
#include "battle/flow/WaitBattleTime.h"
#include "battle/turn/TurnActorBuilder.h"
#include "data/records/RecordBanker.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"
#include "platform/PooledAllocator.h"

namespace Battle {
namespace {

// There is no default label, so a compiler that checks enum switches can point out a state added
// without a name; a value outside the enum falls through to the empty string.
const char* StateName(BattleState state) {
  switch (state) {
    case BattleState::Init: return "Init";
    case BattleState::Start: return "Start";
    case BattleState::Main: return "Main";
    case BattleState::End: return "End";
    case BattleState::Result: return "Result";
    case BattleState::Quit: return "Quit";
  }
  return "";
}

const char* StateName(RoundState state) {
  switch (state) {
    case RoundState::Init: return "Init";
    case RoundState::Start: return "Start";
    case RoundState::Main: return "Main";
    case RoundState::End: return "End";
    case RoundState::Quit: return "Quit";
  }
  return "";
}

// Room for a whole registry at once: a party and its foes fit, so a list grows at most once.
constexpr size_t kActorsRoom = 16;

// A character's continue has played: the first one releases the cut scene's wait.
struct MarkContinued : PooledFunctor {
  // Shared between the waiting routine and every copy of the callback, so a character that
  // finishes after the wait has ended still writes to a live flag.
  std::shared_ptr<bool> done;
  void operator()() const { *done = true; }
};

}  // namespace

// The four Install calls ahead of the builder check are paired with Clear calls in OnDestroy; keep
// the two lists in step when adding another.
void BattleManager::Awake() {
  Create(false, GetSceneObject());
  app::ServiceSlot<IBattleManager>::Set(this, this);
  app::ServiceSlot<IBattleAutoMode>::Set(this, this);
  // Enemies' summons reach this battle's round, actors, positions and HUD.
  InvokeEnemyBattle::Install(this);
  // Actors reach this battle's round, leader, gauges and link supports.
  BattleActorContext::Install(this);
  // The option changes fade on the client's fader.
  ClientFadeManager::Install();
  Skill::StatusAilmentSkillBuilderFactory::Install();
  // Actors built for this battle get their command holder and side's planner, unless the scene
  // installed a builder of its own.
  if (!IActorBuilder::Get()) TurnActorBuilder::Install();
}

// The fixed step matches the frame rate (1/30 s at 30 frames). OnDisable sets 60 and 1/60 outright
// rather than restoring what was in force before, so a different rate chosen elsewhere does not
// survive a battle.
void BattleManager::OnEnable() {
  engine::Application::SetTargetFrameRate(30);
  engine::Time::SetFixedDeltaTime(0.0333333f);
  OptionUtility::ActivateOption();
}

void BattleManager::OnDisable() {
  engine::Application::SetTargetFrameRate(60);
  engine::Time::SetFixedDeltaTime(0.0166667f);
  OptionUtility::DeactivateOption();
}

void BattleManager::Start() {
  if (BattleEvents::ActorEvent* dead = BattleEvents::onActorDead()) {
    // The listener captures nothing and looks up the shared result at each death, so it writes to
    // whichever record the store holds at that moment.
    deadToken_ = dead->Add([](Actor* actor) {
      if (!actor) return;
      const std::shared_ptr<BattleResultData> result = Result();
      // A battle's deaths take room for a registry's actors at once, not a doubling at a time.
      if (result->deadMemberIds.capacity() == 0) result->deadMemberIds.reserve(kActorsRoom);
      result->deadMemberIds.push_back(actor->MemberId());
    });
    deadListening_ = true;
  }
  // Pairs are (from, to) as raw enum values, so renumbering BattleState or RoundState silently
  // changes these steps. State 3 has two ways out in each table: onward, or back to 2.
  const std::pair<int, int> steps[] = {{0, 1}, {1, 2}, {2, 3}, {3, 5}, {3, 2}};
  if (battleStateMachine)
    for (auto [from, to] : steps)
      battleStateMachine->AddTransition(static_cast<BattleState>(from), static_cast<BattleState>(to));
  const std::pair<int, int> roundSteps[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {3, 2}};
  if (roundStateMachine)
    for (auto [from, to] : roundSteps)
      roundStateMachine->AddTransition(static_cast<RoundState>(from), static_cast<RoundState>(to));
  round_ = 1;
  if (battleStateMachine) battleStateMachine->SetEnabled(true);
  // Cleared at the end of Start, so an Initialize that had finished earlier would read as not
  // initialized; run it after Start.
  isInitialized_ = false;
}

void BattleManager::OnDestroy() {
  InvokeEnemyBattle::Clear(this);
  BattleActorContext::Clear(this);
  ClientFadeManager::Clear();
  Skill::StatusAilmentSkillBuilderFactory::Clear();
  // The token alone cannot tell whether Start ever subscribed, for instance when the object is
  // destroyed before Start ran, so the flag decides.
  if (deadListening_)
    if (BattleEvents::ActorEvent* dead = BattleEvents::onActorDead()) dead->Remove(deadToken_);
  deadListening_ = false;
}

BattleState BattleManager::CurrentBattleState() const {
  return battleStateMachine ? battleStateMachine->CurrentState() : BattleState::Init;
}

int32_t BattleManager::RoundCount() const { return battleInfo_ ? battleInfo_->RoundCount() : 0; }

std::string BattleManager::BattleStateName() const { return StateName(CurrentBattleState()); }
std::string BattleManager::RoundStateName() const { return StateName(CurrentRoundState()); }

// Rounds count from 1 and the vector from 0: round 1 reads rounds[0]. The pointer leads into the
// description itself, so edits through it last, and it dangles once the rounds vector reallocates
// or the description is replaced.
RoundInfo* BattleManager::RoundInfo() {
  if (!battleInfo_ || round_ < 1 || round_ > battleInfo_->RoundCount()) return nullptr;
  return &battleInfo_->rounds[static_cast<size_t>(round_ - 1)];
}

// Hands out a copy; changing it does not touch the round. AddEnemy is the way to alter the stored
// list.
std::vector<ActorInfo> BattleManager::getRoundEnemies() {
  Battle::RoundInfo* info = RoundInfo();
  return info ? info->enemies : std::vector<ActorInfo>{};
}

// With three enemies, index -1 or 3 appends and gives back 3, while index 1 overwrites the second
// entry. The result is the last index of the list after the change, or -1 when the current round
// has no entry.
int32_t BattleManager::AddEnemy(const ActorInfo& actor, int32_t index) {
  Battle::RoundInfo* info = RoundInfo();
  if (!info) return -1;
  // In place: the list is not copied for the one entry that changes.
  std::vector<ActorInfo>& list = info->enemies;
  if (index == -1 || index >= static_cast<int32_t>(list.size()))
    list.push_back(actor);
  else
    list[static_cast<size_t>(index)] = actor;
  return static_cast<int32_t>(info->enemies.size()) - 1;
}

const MapInfo* BattleManager::MapInfo() const {
  if (!battleInfo_ || battleInfo_->maps.empty()) return nullptr;
  const int32_t count = static_cast<int32_t>(battleInfo_->maps.size());
  // With two maps, rounds 1, 2 and 3 give indexes 0, 1 and 1. The empty check above matters here
  // too, because clamp needs an upper bound no lower than 1.
  return &battleInfo_->maps[static_cast<size_t>(std::clamp(round_, 1, count) - 1)];
}

// True only for a leader who exists, is not frozen and can act of his own will: an ailment that
// prevents action, Confusion or Interference each turns it off.
bool BattleManager::DividerLeaderFlag() const {
  ActorManager* actors = ActorManager::Instance();
  Actor* leader = actors ? actors->DividerLeader() : nullptr;
  if (!leader || leader->IsFreeze()) return false;
  ActorStatus* status = leader->status();
  if (!status) return false;
  if (status->GetActionImpossibilityStatus() != StatusAilments::None) return false;
  if (status->HasStatusAilment(StatusAilments::Confusion)) return false;
  return !status->HasStatusAilment(StatusAilments::Interference);
}

std::shared_ptr<BattleResultData> BattleManager::Result() { return SharedObject::GetOrCreate<BattleResultData>(); }

// The flow services choose first and the registry is only the fallback. With nobody alive the
// performer ends up null, so readers of actionActor must check it. The text, voice and sprite are
// left as they were.
void BattleManager::ChoiceWinPerformance() {
  Actor* performer = nullptr;
  if (IBattleFlowServices* services = IBattleFlowServices::Get()) performer = services->ChoiceWinPerformer();
  // The first living character; nothing here changes the registry, so it is read in place.
  if (ActorManager* actors = ActorManager::Instance(); !performer && actors)
    for (Actor* a : actors->Characters())
      if (a->IsAlive()) {
        performer = a;
        break;
      }
  winPerformance_.actionActor = performer;
}

engine::Event<BattleState, BattleState>::Token BattleManager::AddOnBattleStateChange(
    std::function<void(BattleState, BattleState)> f) {
  return battleStateMachine ? battleStateMachine->OnChangeState().Add(std::move(f)) : 0;
}
void BattleManager::RemoveOnBattleStateChange(engine::Event<BattleState, BattleState>::Token token) {
  if (battleStateMachine) battleStateMachine->OnChangeState().Remove(token);
}
engine::Event<RoundState, RoundState>::Token BattleManager::AddOnRoundStateChange(
    std::function<void(RoundState, RoundState)> f) {
  return roundStateMachine ? roundStateMachine->OnChangeState().Add(std::move(f)) : 0;
}
void BattleManager::RemoveOnRoundStateChange(engine::Event<RoundState, RoundState>::Token token) {
  if (roundStateMachine) roundStateMachine->OnChangeState().Remove(token);
}

IBattlePositionFactory* BattleManager::battlePositionFactory() {
  return app::ServiceSlot<IBattlePositionFactory>::Get();
}

// The stored speed index is clamped because it may not fit the table: with three speeds, a stored
// 7 picks index 2. Without a banker or record, index 0 is used. The table must hold at least one
// speed.
engine::Routine BattleManager::Initialize(std::shared_ptr<Battle::BattleInfo> info) {
  battleInfo_ = std::move(info);
  int32_t index = 0;
  if (auto* banker = data::record::RecordBanker::Instance())
    if (auto* record = banker->battleOptionRecord()) index = record->battleSpeedIndex();
  const auto& speeds = BattleTime::battleSpeeds();
  index = std::clamp(index, 0, static_cast<int32_t>(speeds.size()) - 1);
  BattleTime::SetBattleSpeed(speeds[static_cast<size_t>(index)]);
  isInitialized_ = true;
  co_return;
}

bool BattleManager::NextRound() {
  if (round_ >= RoundCount()) return false;
  // The number moves before the machine is reset, so whatever the restarted round reads through
  // RoundInfo or MapInfo already belongs to the new round. Without a description RoundCount is 0
  // and this point is not reached.
  ++round_;
  if (roundStateMachine) {
    roundStateMachine->SetEnabled(true);
    roundStateMachine->Reset();
  }
  return true;
}

void BattleManager::RetireMission() {
  // Both flags are set before the machines move, so code reacting to End already sees a lost and
  // retired battle.
  lose_ = true;
  retire_ = true;
  if (battleStateMachine) battleStateMachine->SetState(BattleState::End);
  if (roundStateMachine) roundStateMachine->SetState(RoundState::End);
}

void BattleManager::ContinueMission() {
  if (onContinue) onContinue();
  // The auto-play button's switch-off ends auto play.
  autoMode_ = AutoMode::None;
  if (IBattleFlowServices* services = IBattleFlowServices::Get()) services->PlayContinueCutScene();
  StartRoutine(CutSceneWaitRoutine(engine::Ref<BattleManager>(this)));
  lose_ = false;
  BattleCounter::ExecuteContinue();
  if (IActorDeathPresentation* camera = IActorDeathPresentation::Get()) camera->PrepareToFitCharacters();
}

// Static, with a checked reference to the manager, because the scene can go away during the waits;
// self is tested before it is used again.
engine::Routine BattleManager::CutSceneWaitRoutine(engine::Ref<BattleManager> self) {
  IBattleFlowServices* services = IBattleFlowServices::Get();
  if (IActorDeathPresentation* camera = IActorDeathPresentation::Get()) camera->PrepareToFitCharacters();
  std::vector<engine::Ref<Actor>, platform::PooledAllocator<engine::Ref<Actor>>> characters;
  if (const ActorManager* actors = ActorManager::Instance()) {
    characters.reserve(kActorsRoom);
    for (Actor* a : actors->Characters()) characters.emplace_back(a);
  }
  // No suspension has happened since the list was filled, so these references need no test. The
  // later loops follow a wait and test each one. The burst sound stays muted from here until every
  // ContinueReborn has run.
  for (auto& a : characters) {
    a->muteBurstSound = true;
    a->Reborn();
  }
  for (bool isFirst : {true, false}) {
    // Each pass gets its own flag. With a shared one, a slow character from the first pass could
    // end the second pass's wait too early.
    auto done = platform::MakePooled<bool>(false);
    for (auto& a : characters)
      if (a && services) services->PlayContinue(a.Get(), isFirst, MarkContinued{{}, done});
    // The first character to finish releases the wait.
    while (!*done) co_await engine::WaitForNextFrame{};
  }
  for (auto& a : characters)
    if (a) a->ContinueReborn();
  for (auto& a : characters)
    if (a) a->muteBurstSound = false;
  if (!self) co_return;
  // The round machine is enabled before it is given a state, and the finished event fires last,
  // when both machines are back in Main.
  if (self->roundStateMachine) self->roundStateMachine->SetEnabled(true);
  if (self->battleStateMachine) self->battleStateMachine->SetState(BattleState::Main);
  if (self->roundStateMachine) self->roundStateMachine->SetState(RoundState::Main);
  if (engine::Event<>* finished = BattleEvents::onFinishedContinue()) finished->Invoke();
}

void BattleManager::TakeDuringBattleBundles() {
  if (duringBattleBundlesHeld_) return;
  duringBattleBundlesHeld_ = true;
  // The cache's loader takes its own references when the battle's set-up loads.
  if (IBattleResourceLoader::Get()) return;
  if (IBattleFlowServices* services = IBattleFlowServices::Get()) services->TakeBundleReferences();
}

void BattleManager::ReleaseDuringBattleBundles() {
  if (!duringBattleBundlesHeld_) return;
  // Cleared before the release starts, so a second call, even while the routine is still running,
  // does nothing.
  duringBattleBundlesHeld_ = false;
  if (IBattleResourceLoader* loader = IBattleResourceLoader::Get()) return loader->EndBattle();
  if (IBattleFlowServices* services = IBattleFlowServices::Get()) StartRoutine(services->ReleaseDuringBattleBundles());
}

// The 1-based round number doubles as the 0-based index of the next round: in round 1 of 3 the
// loop visits indexes 1 and 2, which are rounds 2 and 3. The max keeps a negative number from
// becoming a huge size_t.
int32_t BattleManager::LaterRoundForceActivationMonsters() const {
  int32_t count = 0;
  if (battleInfo_)
    for (size_t r = static_cast<size_t>(std::max(round_, 0)); r < battleInfo_->rounds.size(); ++r)
      for (const ActorInfo& e : battleInfo_->rounds[r].enemies)
        if (e.data.id == kForceActivationMonsterId) ++count;
  return count;
}

int32_t BattleManager::GetInvokedForceActivationEnemyCount() const {
  int32_t count = 0;
  if (ActorManager* actors = ActorManager::Instance())
    for (Actor* enemy : actors->Enemies()) {
      if (!enemy->IsAlive()) continue;
      auto* force = enemy->GetComponent<ForceActivation>();
      // An enemy stops counting once it has received the opposition action, even while it lives.
      if (force && force->IsInvokeForceActivationEnemy() && !force->isReceivedOppositionAction) ++count;
    }
  return count + LaterRoundForceActivationMonsters();
}

namespace {
// Never defined; it serves as a template argument that makes this SpareList a type distinct from
// others over the same vector.
struct ForceActivationCheck;
}  // namespace

void BattleManager::EvaluateInvokedForceActivation() {
  // The registry's list is kept between rounds, so an evaluation takes no heap block.
  SpareList<std::vector<Actor*>, ForceActivationCheck> living;
  if (ActorManager* actors = ActorManager::Instance()) {
    living->reserve(kActorsRoom);
    for (const engine::Ref<Actor>& ref : actors->registered())
      if (Actor* a = ref.Get()) living->push_back(a);
  }
  // The answer is stored, and isInvokedForceActivation keeps returning it until the next
  // evaluation.
  isInvokedForceActivation_ = ForceActivation::EvaluateInvokedForceActivation(*living, LaterRoundForceActivationMonsters());
}

// The object may be destroyed by something else during the wait, hence the checked reference and
// the test afterwards.
engine::Routine BattleManager::DelayDestroy(engine::Ref<engine::SceneObject> object, float time) {
  co_await WaitBattleTime(time);
  if (object) engine::Destroy(object.Get());
}

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::BattleManager> managerType;
}  // namespace
