/*
 * Start queues a LoadWaitCommand carrying the actor and slot number, and the waiting is left to
 * that command, since Update returns false from the outset. Without a presentation queue nothing
 * is played.
 */
#include "battle/turn/LoadWaitAction.h"

#include <memory>

#include "battle/turn/ActionText.h"
#include "battle/turn/ActionUtility.h"
#include "battle/turn/PerformanceCommands.h"
#include "battle/turn/PerformanceManager.h"

namespace Battle {

LoadWaitAction::LoadWaitAction(Actor* actor, TurnActionOrder order, int32_t num)
    : TurnActionOf(actor, order, ActionUtility::UNKNOWN_PRIORITY), num_(num) {
  SetName(ActionText::Text("b_invoke_enemy"));
}

void LoadWaitAction::Start() {
  if (PerformanceManager* queue = PerformanceManager::Get())
    queue->AddCommand(std::make_shared<LoadWaitCommand>(actor(), num_), true);
}

}  // namespace Battle
