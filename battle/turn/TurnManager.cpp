#include "battle/turn/TurnManager.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorStatus.h"
#include "battle/flow/BattleTime.h"
#include "battle/turn/ActorTurnAction.h"
#include "battle/turn/ITurnActionFactory.h"
#include "battle/turn/ITurnServices.h"
#include "battle/turn/SpareActionList.h"
#include "battle/turn/StackList.h"
#include "battle/turn/TurnActionFactory.h"
#include "battle/turn/TurnSkillServices.h"
#include "engine/UpdateHooks.h"
#include "platform/PooledAllocator.h"

namespace Battle {

namespace {

// A handful of actors taken before planning, which may summon more.
using ActorsNow = StackList<Actor*, 16>;

// The plans of one side, gathered before they join the turn, and the poison step's action.
struct PlannedActions;
struct PoisonStep;

// The registered actors that a side's view yields, in its order: the registry is walked with the
// view's own filter, as the planning walks run several times a turn and a view's steps cost more
// than the test.
template <class Each>
void ForEachOfSide(const ActorManager& manager, ActorFilter::Kind side, Each&& each) {
  const ActorFilter filter{side, manager.PlayerType, nullptr};
  for (const engine::Ref<Actor>& registered : manager.registered())
    if (Actor* actor = registered.Get(); filter(actor)) each(actor);
}

// The enemies as they stand before planning.
class EnemiesNow : public ActorsNow {
 public:
  explicit EnemiesNow(const ActorManager& manager) {
    ForEachOfSide(manager, ActorFilter::Kind::Enemies, [this](Actor* enemy) { push_back(enemy); });
  }
};

}  // namespace

void TurnManager::Awake() {
  Create(false, GetSceneObject());
  app::ServiceSlot<ITurnManager>::Set(this, this);
  if (!Skill::ISkillBattleServices::Get()) {
    skillServices_ = std::make_unique<TurnSkillServices>(*this);
    app::ServiceSlot<Skill::ISkillBattleServices>::Set(skillServices_.get(), this);
  }
  // The engine plans the battle's own kinds unless another factory was put in first.
  TurnActionFactory::InstallMissing();
  isEnemyBeforeAction_ = true;
}

void TurnManager::RemoveSkillServices() {
  if (skillServices_ && Skill::ISkillBattleServices::Get() == skillServices_.get())
    app::ServiceSlot<Skill::ISkillBattleServices>::Clear();
}

void TurnManager::OnDestroy() {
  if (ITurnManager::Get() == this) app::ServiceSlot<ITurnManager>::Clear();
  RemoveSkillServices();
  if (current_) current_->onOrderChanged().Remove(this, &TurnManager::OnTurnActionOrderChanged);
}

std::shared_ptr<TurnSequence> TurnManager::NextTurn() {
  if (current_ && current_->order() < TurnActionOrder::EndTurn) return current_;
  if (!instantPlayed_) ++turnCount_;
  if (current_) current_->Clear();
  if (ITurnServices* services = ITurnServices::Get()) services->ResetTargetCycle();
  // One a turn, on the engine's thread: from the engine's size-class pool, as its actions are.
  current_ = platform::MakePooled<TurnSequence>();
  current_->onOrderChanged().Add(this, &TurnManager::OnTurnActionOrderChanged);
  WakeUpdate();
  onNextTurn_.Invoke(turnCount_, instantPlayed_);
  current_->Ready();
  return current_;
}

bool TurnManager::isProcessing() const {
  return current_ && current_->order() != TurnActionOrder::BeginTurn && current_->order() != TurnActionOrder::EndTurn;
}

namespace {

// The phases ReactTo acts at; half of a turn's pass it by.
constexpr bool ReactsTo(TurnActionOrder order) {
  switch (order) {
    case TurnActionOrder::EnemyBeforeAction:
    case TurnActionOrder::BeginTurn:
    case TurnActionOrder::BeginTurnAction:
    case TurnActionOrder::BeginEnemyAction:
    case TurnActionOrder::EndTurnAction:
    case TurnActionOrder::AfterHealStepAction:
    case TurnActionOrder::AfterDamageStepAction:
    case TurnActionOrder::BeginEndTurnAction:
    case TurnActionOrder::EndTurn:
      return true;
    default:
      return order <= TurnActionOrder::BeginTurn;
  }
}

}  // namespace

// Whether one of those phases has anything to do in this turn: a trigger phase that no planner
// may act on, and an event phase that nobody hears, do nothing; without a turn, none does.
[[gnu::always_inline]] inline bool TurnManager::HasWorkAt(TurnActionOrder order) const {
  using Trigger = SkillActionData::TriggerType;
  if (!current_) return false;
  switch (order) {
    case TurnActionOrder::BeginTurnAction:
      return !current_->instant() && ActorTurnAction::AnyMayAnswer(Trigger::BeginTurn);
    case TurnActionOrder::EndTurnAction:
      return !current_->instant() && ActorTurnAction::AnyMayAnswer(Trigger::EndTurn);
    case TurnActionOrder::AfterHealStepAction:
      return !onAfterHealStepTurn_.Empty();
    case TurnActionOrder::AfterDamageStepAction:
      return !onAfterDamageStepTurn_.Empty();
    case TurnActionOrder::BeginEndTurnAction:
      return !onBeginEndTurnAction_.Empty();
    default:
      return true;
  }
}

void TurnManager::OnTurnActionOrderChanged(TurnActionOrder order) {
  // The phases passed by return on a bare test, and those with nothing to do before the turn is
  // held or a frame is set up.
  if (!ReactsTo(order) || !HasWorkAt(order)) return;
  // Each turn opens at the early phase, and most battles have no early skill: then the phase
  // only clears the due mark and wakes the update, which calls nobody and needs no hold (the
  // wake goes last, so the listener needs no frame of its own).
  if (order == TurnActionOrder::EnemyBeforeAction &&
      !ActorTurnAction::AnyMayAnswer(SkillActionData::TriggerType::EnemyBeforeAction)) {
    isEnemyBeforeAction_ = false;
    WakeUpdate();
    return;
  }
  ReactTo(order);
}

void TurnManager::ReactTo(TurnActionOrder order) {
  // The hook may replace nothing: hold the sequence while its own phase change runs.
  std::shared_ptr<TurnSequence> sequence = current_;
  if (!sequence) return;
  if (order <= TurnActionOrder::BeginTurn) WakeUpdate();
  const bool instant = sequence->instant();
  using Trigger = SkillActionData::TriggerType;
  switch (order) {
    case TurnActionOrder::EnemyBeforeAction:
      if (isEnemyBeforeAction_) {
        AddEnemyActionsTriggerType(*sequence, Trigger::EnemyBeforeAction);
        isEnemyBeforeAction_ = false;
      }
      break;
    case TurnActionOrder::BeginTurn: {
      const bool wasHeld = std::exchange(buildHeld_, true);
      onStartTurn_.Invoke(turnCount_, instantPlayed_);
      buildHeld_ = wasHeld;
      BuildSequence();
      break;
    }
    case TurnActionOrder::BeginTurnAction:
      if (!instant) AddEnemyActionsTriggerType(*sequence, Trigger::BeginTurn);
      break;
    case TurnActionOrder::BeginEnemyAction:
      if (!instant) AddEnemyActions(*sequence);
      break;
    case TurnActionOrder::EndTurnAction:
      if (!instant) AddEnemyActionsTriggerType(*sequence, Trigger::EndTurn);
      break;
    case TurnActionOrder::AfterHealStepAction:
      onAfterHealStepTurn_.Invoke(turnCount_, instant);
      break;
    case TurnActionOrder::AfterDamageStepAction:
      onAfterDamageStepTurn_.Invoke(turnCount_, instant);
      break;
    case TurnActionOrder::BeginEndTurnAction:
      onBeginEndTurnAction_.Invoke(turnCount_, instant);
      break;
    case TurnActionOrder::EndTurn:
      instantPlayed_ = instant;
      onEndTurn_.Invoke(turnCount_, instant);
      ResetEnemyActions();
      if (!instant) isEnemyBeforeAction_ = true;
      break;
    default:
      break;
  }
}

void TurnManager::AddEnemyActionsTriggerType(TurnSequence& sequence, SkillActionData::TriggerType trigger) {
  // While no planner in being has a skill for the phase, each enemy's answer would be none.
  if (!ActorTurnAction::AnyMayAnswer(trigger)) return;
  ActorManager* manager = ActorManager::Instance();
  if (!manager) return;
  // Most enemies have no skill for the phase: nothing to hand over then.
  for (Actor* enemy : EnemiesNow(*manager))
    if (ActorTurnAction* planner = ActorTurnAction::Of(enemy))
      if (std::shared_ptr<TurnAction> action = planner->GetSkillAction(trigger))
        sequence.AddAction(std::move(action), true, false);
}

void TurnManager::AddEnemyActions(TurnSequence& sequence) {
  ActorManager* manager = ActorManager::Instance();
  if (!manager) return;
  const EnemiesNow enemies(*manager);
  // A summoned enemy plans normally at the first enemy phase after it arrived.
  for (Actor* enemy : enemies) enemy->isDrunk = false;
  SpareActionList<PlannedActions> list;
  // An action each, and room for a second beside it, as the characters' list has.
  list->reserve(enemies.size() * 2);
  for (Actor* enemy : enemies)
    if (ActorTurnAction* planner = ActorTurnAction::Of(enemy)) planner->GetTurnActions(*list);
  sequence.AddActions(std::move(*list));
}

void TurnManager::AddCharacterActions(TurnSequence& sequence) {
  ActorManager* manager = ActorManager::Instance();
  if (!manager) return;
  ActorsNow characters;
  ForEachOfSide(*manager, ActorFilter::Kind::Characters, [&characters](Actor* character) {
    if (character->IsAlive()) characters.push_back(character);
  });
  SpareActionList<PlannedActions> list;
  // An attack each, and room for a skill or a support beside it.
  list->reserve(characters.size() * 2);
  for (Actor* character : characters)
    if (ActorTurnAction* planner = ActorTurnAction::Of(character)) planner->GetTurnActions(*list);
  sequence.AddActions(std::move(*list));
}

void TurnManager::BuildSequence() {
  if (buildHeld_ || !current_ || current_->order() != TurnActionOrder::BeginTurn) return;
  std::shared_ptr<TurnSequence> sequence = current_;
  sequence->Clear();
  AddCharacterActions(*sequence);
  // Asked of the list in place, without a function object.
  const TurnActionList& planned = sequence->actions();
  if (std::any_of(planned.begin(), planned.end(), [](const auto& a) { return a->isInstant(); })) {
    sequence->ReadyInstant();
    StartTurn();
    if (ITurnServices* services = ITurnServices::Get()) services->UpdateTargetLines();
  } else {
    sequence->MakeBlock();
  }
}

void TurnManager::StartTurn() {
  if (ITurnServices* services = ITurnServices::Get())
    services->StartTurn();
  else if (current_)
    current_->Start();
}

void TurnManager::ResetEnemyActions() {
  // Most turns end with no skip set anywhere: no enemy to walk then.
  if (!ActorTurnAction::AnySkipping()) return;
  ActorManager* manager = ActorManager::Instance();
  if (!manager) return;
  ForEachOfSide(*manager, ActorFilter::Kind::Enemies, [](Actor* enemy) {
    if (ActorTurnAction* planner = ActorTurnAction::Of(enemy)) planner->SetSkipAction(false);
  });
}

// In line in the update: a waiting frame at rest makes no call for its answer.
[[gnu::always_inline]] inline TurnManager::ActorsActivity TurnManager::Activity(ITurnServices& services) {
  // At rest, the answer needs neither the retired states nor the turn's long down: while the
  // queries and the registry keep their stamps, every actor is still at rest.
  const uint64_t motion = services.motionStamp();
  ActorManager* manager = ActorManager::Instance();
  if (motion != 0 && motion == restMotionStamp_ && manager && manager->registryStamp() == restRegistryStamp_)
    return {.atRest = true};
  const ActorsActivity activity = WalkActors();
  restMotionStamp_ = activity.atRest ? motion : 0;
  restRegistryStamp_ = activity.atRest && manager ? manager->registryStamp() : 0;
  return activity;
}

// Run every frame a turn waits for its start, as the engine's frame functions are: it starts a
// cache line, so that code linked before it does not move an idle frame's time.
[[gnu::aligned(64)]] void TurnManager::Update() {
  ITurnServices* services = ITurnServices::Get();
  if (current_ && current_->order() <= TurnActionOrder::BeginTurn && services && services->IsAutoModeFull()) {
    if (const ActorsActivity activity = Activity(*services); !activity.actioning) {
      const float dt = BattleTime::deltaTime();
      if (activity.idling) {
        autoWaitTimeout_ += dt;
        if (autoWaitTimeout_ >= autoWaitTimeoutLimit_) StartTurn();
      } else {
        idlingWaitTimeout_ += dt;
        if (idlingWaitTimeout_ >= IDLING_WAIT_TIMEOUT) StartTurn();
      }
      return;
    }
  }
  idlingWaitTimeout_ = 0.0f;
  // Until a turn waits for its start, the update has nothing to count: it rests until a turn is
  // handed out or the current one's phase is at its start again (the turn tells each change).
  if (!current_ || current_->order() > TurnActionOrder::BeginTurn)
    engine::SuspendUpdateHook(*this, engine::UpdateHook::Update);
}

void TurnManager::WakeUpdate() { engine::ResumeUpdateHook(*this, engine::UpdateHook::Update); }

// IsActioningSomeActors and IsIdlingAllActors in one walk: the auto play asks both every frame
// it waits.
TurnManager::ActorsActivity TurnManager::WalkActors() const {
  ActorsActivity activity;
  ActorManager* manager = ActorManager::Instance();
  ITurnServices* services = ITurnServices::Get();
  if (!manager || !services) return activity;
  activity.atRest = true;
  // Whether the sequence holds a long down does not depend on the actor: asked once, and only
  // when an actor is out of its idle motion, as is the factory that tells it.
  std::optional<bool> longDown;
  const auto waitsOutLongDown = [&] {
    if (!longDown) {
      ITurnActionFactory* factory = ITurnActionFactory::Get();
      longDown = current_ && factory &&
                 current_->HasAction([factory](const TurnAction& a) { return factory->IsLongDownAction(a); });
    }
    return *longDown;
  };
  // Retired actors count for neither answer. The two motion queries only read, so they are
  // asked first: whether an actor is retired (its state machine's state) is then only looked
  // up for one that would change an answer, which in a wait is none.
  for (Actor* actor : manager->Actors()) {
    if (services->IsPlayingAction(actor)) {
      activity.atRest = false;
      if (actor->IsRetire()) continue;
      activity.actioning = true;
      return activity;
    }
    if (activity.idling && !services->IsIdleMotion(actor)) {
      activity.atRest = false;
      if (!actor->IsRetire() && !waitsOutLongDown()) activity.idling = false;
    }
  }
  return activity;
}

bool TurnManager::IsIdlingAllActors() const {
  ActorManager* manager = ActorManager::Instance();
  ITurnServices* services = ITurnServices::Get();
  if (!manager || !services) return true;
  ITurnActionFactory* factory = ITurnActionFactory::Get();
  for (Actor* actor : manager->Actors()) {
    if (actor->IsRetire()) continue;
    if (services->IsIdleMotion(actor)) continue;
    if (current_ && factory && current_->HasAction([factory](const TurnAction& a) { return factory->IsLongDownAction(a); }))
      continue;
    return false;
  }
  return true;
}

bool TurnManager::IsActioningSomeActors() const {
  ActorManager* manager = ActorManager::Instance();
  ITurnServices* services = ITurnServices::Get();
  if (!manager || !services) return false;
  for (Actor* actor : manager->Actors())
    if (!actor->IsRetire() && services->IsPlayingAction(actor)) return true;
  return false;
}

void TurnManager::AddPoisonCommand() {
  onAfterDamageStepTurn_.Remove(this, &TurnManager::OnPoisonCommand);
  onAfterDamageStepTurn_.Add(this, &TurnManager::OnPoisonCommand);
}

void TurnManager::RemovePoisonCommand() { onAfterDamageStepTurn_.Remove(this, &TurnManager::OnPoisonCommand); }

void TurnManager::OnPoisonCommand(int32_t /*turnCount*/, bool instant) {
  if (instant || !current_) return;
  ActorManager* manager = ActorManager::Instance();
  ITurnActionFactory* factory = ITurnActionFactory::Get();
  if (!manager || !factory) return;
  Actor* first = nullptr;
  for (Actor* actor : manager->Actors()) {
    ActorStatus* status = actor->status();
    if (status && status->HasStatusAilment(StatusAilments::Poison)) {
      first = actor;
      break;
    }
  }
  if (!first) return;
  std::shared_ptr<TurnAction> action = factory->MakePoisonDamageAction(first);
  if (!action) return;
  // Handed over in a kept list, not a heap list made for the one action.
  SpareActionList<PoisonStep> step;
  step->push_back(std::move(action));
  current_->AddActions(std::move(*step));
}

void TurnManager::AddSpecialTurnAction(const SpecialTurnAction& special) {
  ITurnActionFactory* factory = ITurnActionFactory::Get();
  if (!current_ || !factory) return;
  std::shared_ptr<TurnAction> action = factory->MakeSpecialTurnAction(special);
  if (!action) return;
  if (special.order == SpecialTurnActionOrder::EnemyBeforeAction)
    action->SetOrder(TurnActionOrder::EnemyBeforeAction);
  else if (special.order == SpecialTurnActionOrder::BeginEnemyAction)
    action->SetOrder(TurnActionOrder::BeginEnemyAction);
  current_->AddAction(std::move(action), true, special.forced);
}

}  // namespace Battle
