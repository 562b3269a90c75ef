/*
 * Shows why an actor cannot act by queueing a command, without waiting for it: Start adds the
 * command to the performance queue and Update returns false at once. With no queue, nothing is
 * shown and the action still ends.
 */
#include "battle/turn/ActionImpossibilityAction.h"

#include <memory>

#include "battle/turn/ActionText.h"
#include "battle/turn/ActionUtility.h"
#include "battle/turn/PerformanceCommands.h"
#include "battle/turn/PerformanceManager.h"

namespace Battle {

ActionImpossibilityAction::ActionImpossibilityAction(Actor* actor, StatusAilments statusAilment, TurnActionOrder order)
    : TurnActionOf(actor, order, ActionUtility::UNKNOWN_PRIORITY), statusAilment_(statusAilment) {
  SetName(ActionText::Format("b_action_disable", ActionText::AilmentName(statusAilment)));
}

void ActionImpossibilityAction::Start() {
  if (PerformanceManager* queue = PerformanceManager::Get())
    queue->AddCommand(std::make_shared<ActionImpossivilityCommand>(actor(), statusAilment_), true);
}

}  // namespace Battle
