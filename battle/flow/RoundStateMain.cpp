#include "battle/flow/RoundStateMain.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/IActorPresentation.h"
#include "battle/flow/BattleEvents.h"
#include "battle/flow/IBattleManager.h"
#include "battle/turn/TurnManager.h"
#include "battle/turn/TurnSequence.h"
#include "engine/TypeRegistry.h"

namespace Battle {

namespace {

void UpdateTargetLines() {
  if (IActorPresentation* presentation = IActorPresentation::Get()) presentation->UpdateTargetLines();
}

int32_t CurrentRound() {
  IBattleManager* manager = IBattleManager::Current();
  return manager ? manager->CurrentRound() : 0;
}

// The walks below read the registry with a side's filter, in registration order as the side's
// view would, without stepping the view: each turn and each death walks it again.
bool AnyEnemyTargetable(const ActorManager& actors) {
  const ActorFilter isEnemy{ActorFilter::Kind::Enemies, actors.PlayerType, nullptr};
  for (const engine::Ref<Actor>& ref : actors.registered())
    if (Actor* a = ref.Get(); isEnemy(a) && a->CanTargeted()) return true;
  return false;
}

bool AnyCharacterTargetable(const ActorManager& actors) {
  const ActorFilter isCharacter{ActorFilter::Kind::Characters, actors.PlayerType, nullptr};
  for (const engine::Ref<Actor>& ref : actors.registered())
    if (Actor* a = ref.Get(); isCharacter(a) && a->CanTargeted()) return true;
  return false;
}

// Out of line: most frames of a round wait on a turn, and need none of this frame's set-up.
[[gnu::noinline]] void HandOutTurn(RoundStateMain& state) {
  // A round that brings no enemy sees no death to end it: it is won before a turn is handed out.
  if (ActorManager* actors = ActorManager::Instance(); actors && !AnyEnemyTargetable(*actors)) {
    state.SetState(RoundState::End);
    return;
  }
  TurnManager* turns = TurnManager::Instance();
  if (!turns) return;
  state.turn = turns->NextTurn();
  if (!state.turn) return;
  if (ActorManager* actors = ActorManager::Instance()) {
    Actor* mainAttacker = actors->MainAttacker();
    const ActorFilter isEnemy{ActorFilter::Kind::Enemies, actors->PlayerType, nullptr};
    for (const engine::Ref<Actor>& ref : actors->registered())
      if (Actor* enemy = ref.Get(); isEnemy(enemy)) enemy->SetTarget(mainAttacker, false);
  }
  state.StartRoutine(state.ProcessTurn());
}

}  // namespace

RoundStateMain::~RoundStateMain() { Unsubscribe(); }

void RoundStateMain::Unsubscribe() {
  if (BattleEvents::ActorEvent* dead = BattleEvents::onActorDead())
    if (deadToken_ != 0) dead->Remove(deadToken_);
  deadToken_ = 0;
  if (TurnManager* turns = TurnManager::Instance()) turns->onNextTurn().Remove(this, &RoundStateMain::OnNextTurn);
}

void RoundStateMain::OnStateEnter() {
  if (BattleEvents::RoundEvent* start = BattleEvents::onRoundStart()) start->Invoke(CurrentRound());
  if (BattleEvents::ActorEvent* dead = BattleEvents::onActorDead()) {
    if (deadToken_ != 0) dead->Remove(deadToken_);
    deadToken_ = dead->Add([this](Actor* actor) { OnActorDead(actor); });
  }
  if (TurnManager* turns = TurnManager::Instance()) {
    turns->onNextTurn().Remove(this, &RoundStateMain::OnNextTurn);
    turns->onNextTurn().Add(this, &RoundStateMain::OnNextTurn);
  }
  UpdateTargetLines();
}

// Runs every frame of a round; on a cache line of its own, so code linked before it does not move
// an idle frame's time.
[[gnu::aligned(64)]] void RoundStateMain::OnStateUpdate() {
  UpdateTargetLines();
  if (!turn) HandOutTurn(*this);
}

engine::Routine RoundStateMain::ProcessTurn() {
  std::shared_ptr<TurnSequence> waited = turn;
  // Held here through the wait, so the wait itself takes the turn by reference.
  if (waited) co_await *waited;
  turn.reset();
}

void RoundStateMain::OnActorDead(Actor* /*actor*/) {
  ActorManager* actors = ActorManager::Instance();
  if (!actors) return;
  if (!AnyEnemyTargetable(*actors)) {
    SetState(RoundState::End);
    return;
  }
  if (AnyCharacterTargetable(*actors)) return;
  if (IBattleManager* manager = IBattleManager::Current()) manager->SetLose(true);
  SetState(RoundState::End);
}

void RoundStateMain::OnNextTurn(int32_t /*turnCount*/, bool instant) {
  ActorManager* actors = ActorManager::Instance();
  if (!actors) return;
  for (const engine::Ref<Actor>& ref : actors->registered())
    if (Actor* actor = ref.Get()) actor->UpdateTarget();
  if (instant) return;
  const ActorFilter isCharacter{ActorFilter::Kind::Characters, actors->PlayerType, nullptr};
  for (const engine::Ref<Actor>& ref : actors->registered())
    if (Actor* character = ref.Get(); isCharacter(character))
      if (ActorStatus* status = character->status()) status->ChangeCpAll(1);
}

void RoundStateMain::OnStateExit() {
  if (BattleEvents::ActorEvent* dead = BattleEvents::onActorDead())
    if (deadToken_ != 0) dead->Remove(deadToken_);
  deadToken_ = 0;
  if (BattleEvents::RoundEvent* end = BattleEvents::onRoundEnd()) end->Invoke(CurrentRound());
  if (TurnManager* turns = TurnManager::Instance()) turns->onNextTurn().Remove(this, &RoundStateMain::OnNextTurn);
}

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::RoundStateMain> stateType;
}  // namespace
