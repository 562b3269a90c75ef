/*
 * Enabling links the trigger to the turn manager's next-turn event and passes the number of each
 * turn that is not instant to CountUp; disabling only unlinks.
 */
#include "battle/skill/triggers/OnTurn.h"

#include "battle/skill/triggers/TriggerSources.h"

namespace Battle::Skill::Triggers {

void OnTurn::OnSetEnabled(bool value) {
  link_.Unlink();
  if (!value) return;
  if (ITurnManager* turns = ITurnManager::Get())
    link_.Link(turns->onNextTurn(), Guard<int32_t, bool>([this](int32_t turn, bool instant) {
                 if (!instant) CountUp(turn);
               }),
               WhileInstalled(turns));
}

}  // namespace Battle::Skill::Triggers
