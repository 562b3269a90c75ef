#include "battle/flow/BattleStateMain.h"

#include <typeinfo>

#include "battle/flow/BattleEvents.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/RoundStateMachine.h"
#include "engine/TypeRegistry.h"
#include "net/models/BattleResultType.h"

namespace Battle {

using Ostrel::Network::Models::BattleResultType;

namespace {

// The battle's round machine is of this very type: a cast would walk the class graph to say so.
RoundStateMachine* AsRoundMachine(StateMachine<RoundState>* machine) {
  if (machine && typeid(*machine) == typeid(RoundStateMachine)) return static_cast<RoundStateMachine*>(machine);
  return dynamic_cast<RoundStateMachine*>(machine);
}

}  // namespace

void BattleStateMain::OnStateEnter() {
  BattleManager* manager = BattleManager::Instance();
  roundStateMachine = manager ? manager->roundStateMachine.Get() : nullptr;
  if (!roundStateMachine)
    if (engine::SceneObject* owner = sceneObject()) roundStateMachine = owner->GetComponent<StateMachine<RoundState>>();
  if (roundStateMachine) roundStateMachine->SetEnabled(true);
  if (BattleEvents::BattleEvent* start = BattleEvents::onBattleStart()) start->Invoke();
}

void BattleStateMain::OnStateExit() {
  if (RoundStateMachine* round = AsRoundMachine(roundStateMachine.Get()))
    if (StateMachine<BattleState>* own = stateMachine()) round->StopWaking(*own);
  if (BattleEvents::BattleEvent* end = BattleEvents::onBattleEnd()) end->Invoke();
}

void BattleStateMain::OnStateUpdate() {
  if (roundStateMachine && roundStateMachine->Enabled()) {
    RestWhileTheRoundRuns();
    return;
  }
  BattleManager* manager = BattleManager::Instance();
  if (!manager) return;
  auto result = BattleManager::Result();
  if (manager->Lose()) {
    result->result = BattleResultType::Lose;
  } else {
    if (manager->NextRound()) return;
    // A battle without rounds never got here through Init; it is no win either way.
    if (manager->RoundCount() > 0) {
      result->result = BattleResultType::Win;
      manager->ChoiceWinPerformance();
    }
  }
  SetState(BattleState::End);
}

// Nothing is done until the round machine stops. One that runs tells its stop (a disable, a
// deactivation, a destruction) through its OnDisable, which wakes this machine in place, so the
// next poll comes in the same frame and at the same place as an every-frame poll would see it.
// A machine that does not tell, or is enabled but not running, is asked every frame.
void BattleStateMain::RestWhileTheRoundRuns() {
  StateMachine<RoundState>* machine = roundStateMachine.Get();
  if (!machine->IsActiveAndEnabled()) return;
  RoundStateMachine* round = AsRoundMachine(machine);
  StateMachine<BattleState>* own = stateMachine();
  if (!round || !own) return;
  round->WakeWhenStopped(*own);
  own->RestWhileServing(*this);
}

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::BattleStateMain> mainType;
}  // namespace
