/*
 * Passes each round number to the inherited test and counter; for a single fixed round, the
 * counter then calls OnSetEnabled(false), which drops the link.
 */
#include "battle/skill/triggers/OnRound.h"

#include "battle/skill/triggers/TriggerSources.h"

namespace Battle::Skill::Triggers {

void OnRound::OnSetEnabled(bool value) {
  link_.Unlink();
  if (!value) return;
  if (engine::Event<int>* event = BattleEvents::onRoundStart())
    link_.Link(*event, Guard<int>([this](int round) { CountUp(round); }), AliveWhile(BattleEvents::Instance()));
}

}  // namespace Battle::Skill::Triggers
