/*
 * Does all its work on entry, with the enemy clean-up placed before the machine is disabled.
 */
#include "battle/flow/RoundStateQuit.h"

#include "battle/flow/BattleStateEnd.h"
#include "battle/flow/IBattleManager.h"
#include "engine/TypeRegistry.h"

namespace Battle {

void RoundStateQuit::OnStateEnter() {
  IBattleManager* manager = IBattleManager::Current();
  // In a battle of three rounds, rounds 1 and 2 clear their enemies; in round 3 the test 3 < 3
  // fails.
  if (manager && manager->CurrentRound() < manager->RoundCount()) DestroyEnemyObjects();
  if (StateMachine<RoundState>* machine = stateMachine()) machine->SetEnabled(false);
}

void RoundStateQuit::DestroyEnemyObjects() { BattleStateEnd::DestroyEnemyObjects(); }

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::RoundStateQuit> stateType;
}  // namespace
