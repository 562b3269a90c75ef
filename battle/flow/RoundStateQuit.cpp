#include "battle/flow/RoundStateQuit.h"

#include "battle/actors/ActorManager.h"
#include "battle/flow/IBattleManager.h"
#include "battle/flow/IRoundPresentation.h"
#include "engine/TypeRegistry.h"

namespace Battle {

void RoundStateQuit::OnStateEnter() {
  IBattleManager* manager = IBattleManager::Current();
  if (manager && manager->CurrentRound() < manager->RoundCount()) DestroyEnemyObjects();
  if (StateMachine<RoundState>* machine = stateMachine()) machine->SetEnabled(false);
}

void RoundStateQuit::DestroyEnemyObjects() {
  if (ActorManager* actors = ActorManager::Instance()) actors->ClearEnemies();
  if (IRoundPresentation* presentation = IRoundPresentation::Get()) presentation->ClearEnemyUI();
}

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::RoundStateQuit> stateType;
}  // namespace
