/*
 * Names the action after its actor and, on start, puts a WaitAndSeeCommand in the presentation
 * queue. The action keeps no state of its own for the display. A null actor leaves just the label
 * as name, and without a PerformanceManager nothing is queued.
 */
#include "battle/turn/WaitAndSeeAction.h"

#include <memory>

#include "battle/actors/Actor.h"
#include "battle/turn/ActionText.h"
#include "battle/turn/ActionUtility.h"
#include "battle/turn/PerformanceCommands.h"
#include "battle/turn/PerformanceManager.h"

namespace Battle {

WaitAndSeeAction::WaitAndSeeAction(Actor* actor, TurnActionOrder order)
    : TurnActionOf(actor, order, ActionUtility::UNKNOWN_PRIORITY) {
  // The label's text follows the name directly: it carries no placeholder.
  SetName((actor ? actor->Name() : std::string()) + ActionText::Text("b_action_wait_and_see"));
}

void WaitAndSeeAction::Start() {
  if (PerformanceManager* queue = PerformanceManager::Get())
    queue->AddCommand(std::make_shared<WaitAndSeeCommand>(actor()), true);
}

}  // namespace Battle
