/*
 * Counts round starts whatever their number: from a counter at 0, a count of 3 fires on the third,
 * sixth and ninth heard.
 */
#include "battle/skill/triggers/OnRoundCount.h"

#include "battle/skill/triggers/TriggerSources.h"

namespace Battle::Skill::Triggers {

void OnRoundCount::OnSetEnabled(bool value) {
  link_.Unlink();
  if (!value) return;
  if (engine::Event<int>* event = BattleEvents::onRoundStart())
    link_.Link(*event, Guard<int>([this](int) { CountUp(); }), AliveWhile(BattleEvents::Instance()));
}

}  // namespace Battle::Skill::Triggers
