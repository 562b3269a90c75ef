/*
 * Queues one PoisonDamageCommand, sorted in by rank; Update returns false at once, so the queue,
 * not this action, plays it.
 */
#include "battle/turn/PoisonDamageAction.h"

#include <memory>

#include "battle/turn/ActionText.h"
#include "battle/turn/ActionUtility.h"
#include "battle/turn/PerformanceCommands.h"
#include "battle/turn/PerformanceManager.h"

namespace Battle {

PoisonDamageAction::PoisonDamageAction(Actor* actor)
    : TurnActionOf(actor, std::string(), TurnActionOrder::AfterDamageStepAction, ActionUtility::UNKNOWN_PRIORITY) {
  SetName(ActionText::Format("b_action_continue_damage", ActionText::AilmentName(StatusAilments::Poison)));
}

void PoisonDamageAction::Start() {
  // Without a manager nothing is queued, and the action still ends.
  if (PerformanceManager* queue = PerformanceManager::Get())
    queue->AddCommand(std::make_shared<PoisonDamageCommand>(actor()), true);
}

}  // namespace Battle
