/*
 * Links to the battle-wide start event while enabled; enabling it after that event has gone out
 * does not fire it retroactively.
 */
#include "battle/skill/triggers/OnBattle.h"

#include "battle/skill/triggers/TriggerSources.h"

namespace Battle::Skill::Triggers {

void OnBattle::OnSetEnabled(bool value) {
  link_.Unlink();
  if (!value) return;
  if (engine::Event<>* event = BattleEvents::onBattleStart())
    link_.Link(*event, Guard<>([this] { SendEvent(); }), AliveWhile(BattleEvents::Instance()));
}

}  // namespace Battle::Skill::Triggers
