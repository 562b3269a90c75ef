#include "battle/actors/ActorStateInit.h"

#include <cstdint>
#include <typeinfo>
#include <utility>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorStateMachine.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/IActorBattleContext.h"
#include "battle/flow/BattleActorContext.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/StateMachine.h"
#include "engine/Event.h"
#include "engine/TypeRegistry.h"
#include "engine/UpdateHooks.h"

namespace Battle {

namespace {

// The rests of Init copies waiting for the round, by copy: made when a copy rests, ended by the
// round's next change or by the copy's next call, whichever comes first. A handful at a time, in
// a list that keeps its room; never destroyed, so no reference outlives the engine at exit.
struct RoundWait {
  const void* state = nullptr;
  uint64_t id = 0;
  engine::Ref<StateMachine<RoundState>> round;
  engine::Ref<ActorStateMachine> machine;
  engine::Event<RoundState, RoundState>::Token token = 0;
};
std::vector<RoundWait>& RoundWaits() {
  static auto* waits = new std::vector<RoundWait>();
  return *waits;
}

// The wait's machine, when the wait was still there.
engine::Ref<ActorStateMachine> StopWaiting(const void* state, uint64_t id = 0) {
  auto& waits = RoundWaits();
  for (auto it = waits.begin(); it != waits.end(); ++it) {
    if (it->state != state || (id != 0 && it->id != id)) continue;
    if (StateMachine<RoundState>* round = it->round.Get()) round->OnChangeState().Remove(it->token);
    engine::Ref<ActorStateMachine> machine = std::move(it->machine);
    if (it + 1 != waits.end()) *it = std::move(waits.back());
    waits.pop_back();
    return machine;
  }
  return {};
}

// Before the round starts nothing is to be done: the machine rests until the battle's round
// machine changes state (into anything but the start, for all but a boss). Only the battle's
// own context reads the round from a machine that tells its changes, and a machine whose silent
// reset lands at the start or main part could move on unheard: otherwise the state keeps asking
// every frame.
void RestUntilTheRoundChanges(ActorStateInit& state, ActorStateMachine* own, bool boss) {
  IActorBattleContext* installed = IActorBattleContext::Get();
  // The battle's context is of that very type: no walk of the class graph to see it.
  auto* context = installed && typeid(*installed) == typeid(BattleActorContext)
                      ? static_cast<BattleActorContext*>(installed)
                      : dynamic_cast<BattleActorContext*>(installed);
  BattleManager* manager = context ? context->manager() : nullptr;
  StateMachine<RoundState>* round = manager ? manager->roundStateMachine.Get() : nullptr;
  if (!own || !round || round->defaultState == RoundState::Start || round->defaultState == RoundState::Main) return;
  // The copy may go before the round moves on: the wake finds its machine in the wait, gone, or
  // woken to no harm once it serves another state. A wait is its own only while the id
  // matches: a later copy at the same address makes one of its own. The id's low bit tells a
  // boss, for which the round's start is a change that matters (a handler of two words is kept
  // in the event's own storage).
  static uint64_t lastId = 0;
  const void* key = &state;
  const uint64_t id = (++lastId << 1) | (boss ? 1 : 0);
  RoundWait& wait = RoundWaits().emplace_back();
  wait.state = key;
  wait.id = id;
  wait.round = round;
  wait.machine = own;
  wait.token = round->OnChangeState().Add([key, id](RoundState, RoundState entered) {
    // Woken at the start, all but a boss would only ask and rest again: the wait goes on.
    if (entered == RoundState::Start && (id & 1) == 0) return;
    if (ActorStateMachine* m = StopWaiting(key, id).Get()) {
      engine::ResumeUpdateHook(*m, engine::UpdateHook::Update);
      engine::ResumeUpdateHook(*m, engine::UpdateHook::LateUpdate);
    }
  });
  own->RestWhileServing(state);
}

}  // namespace

void ActorStateInit::OnStateEnter() {
  Actor* a = actor();
  ActorStatus* status = a ? a->status() : nullptr;
  setUpWithoutHp_ = status && status->hp() <= 0 && !status->undead();
  appearanceTold_ = false;
  if (ActorStateMachine* m = machine()) m->InstallDeathCheck();
}

void ActorStateInit::OnStateUpdate() {
  // Called again without the round's change (the machine was woken some other way): the wait
  // is made again if it is still needed.
  StopWaiting(this);
  IActorBattleContext* battle = IActorBattleContext::Get();
  Actor* a = actor();
  if (!battle || !a) return;
  // Asked once a frame, and again only after a call that may move the round on.
  RoundState round = battle->roundState();
  // Only a boss has anything to do at the round's start.
  const bool boss = a->Type() == ActorType::Boss;
  if (round != RoundState::Main && (round != RoundState::Start || !boss))
    return RestUntilTheRoundChanges(*this, machine(), boss);
  // Dead once the round's main part listens for deaths, so a side made only of such actors
  // has fallen; it never appears, idles or acts.
  if (setUpWithoutHp_) {
    // A boss's round start waits for its appearance; one that never appears lets it go on.
    if (!appearanceTold_ && round == RoundState::Start && boss)
      if (ActorEvents* e = a->events(); e && !e->onAppearFinish().Empty()) {
        appearanceTold_ = true;
        e->onAppearFinish().Invoke();
        round = battle->roundState();
      }
    if (round == RoundState::Main) SetState(ActorState::Dead);
    return;
  }
  if (round == RoundState::Start && boss) {
    SetState(ActorState::Appear);
    round = battle->roundState();
  }
  if (round == RoundState::Main) SetNeutralState();
}

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::ActorStateInit> stateType;
}  // namespace
