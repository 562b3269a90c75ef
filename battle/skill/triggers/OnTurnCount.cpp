/*
 * Enabling links the trigger to the turn manager's next-turn event, which feeds OnNextTurn; with
 * no manager installed, the trigger stays unlinked and counts nothing.
 */
#include "battle/skill/triggers/OnTurnCount.h"

#include "battle/skill/triggers/TriggerSources.h"

namespace Battle::Skill::Triggers {

void OnTurnCount::OnSetEnabled(bool value) {
  link_.Unlink();
  if (!value) return;
  if (ITurnManager* turns = ITurnManager::Get())
    link_.Link(turns->onNextTurn(), Guard<int32_t, bool>([this](int32_t turn, bool instant) { OnNextTurn(turn, instant); }),
               WhileInstalled(turns));
}

}  // namespace Battle::Skill::Triggers
