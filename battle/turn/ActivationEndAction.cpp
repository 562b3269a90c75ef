/*
 * Names the action from its label and, on Start, queues an ActivationEndCommand for the actor.
 * With no PerformanceManager, Start does nothing, so the end of the activation is not presented.
 */
#include "battle/turn/ActivationEndAction.h"

#include <memory>

#include "battle/turn/ActionText.h"
#include "battle/turn/ActionUtility.h"
#include "battle/turn/PerformanceCommands.h"
#include "battle/turn/PerformanceManager.h"

namespace Battle {

ActivationEndAction::ActivationEndAction(Actor* actor, TurnActionOrder order)
    : TurnActionOf(actor, order, ActionUtility::UNKNOWN_PRIORITY) {
  SetName(ActionText::Text("b_action_activation_end"));
}

void ActivationEndAction::Start() {
  if (PerformanceManager* queue = PerformanceManager::Get())
    queue->AddCommand(std::make_shared<ActivationEndCommand>(actor()), true);
}

}  // namespace Battle
