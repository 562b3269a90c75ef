#include "battle/flow/BattleStateMain.h"

#include "battle/flow/BattleEvents.h"
#include "battle/flow/BattleManager.h"
#include "engine/TypeRegistry.h"
#include "net/models/BattleResultType.h"

namespace Battle {

using Ostrel::Network::Models::BattleResultType;

void BattleStateMain::OnStateEnter() {
  BattleManager* manager = BattleManager::Instance();
  roundStateMachine = manager ? manager->roundStateMachine.Get() : nullptr;
  if (!roundStateMachine)
    if (engine::SceneObject* owner = sceneObject()) roundStateMachine = owner->GetComponent<StateMachine<RoundState>>();
  if (roundStateMachine) roundStateMachine->SetEnabled(true);
  if (BattleEvents::BattleEvent* start = BattleEvents::onBattleStart()) start->Invoke();
}

void BattleStateMain::OnStateExit() {
  if (BattleEvents::BattleEvent* end = BattleEvents::onBattleEnd()) end->Invoke();
}

void BattleStateMain::OnStateUpdate() {
  if (roundStateMachine && roundStateMachine->Enabled()) return;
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

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::BattleStateMain> mainType;
}  // namespace
