/*
 * Switches a trigger on or off, tells its kind of real changes and gates its events.
 */
#include "battle/skill/SkillEffectTrigger.h"

namespace Battle::Skill {

void SkillEffectTrigger::SetEnabled(bool value) {
  if (value == enabled_) return;
  enabled_ = value;
  OnSetEnabled(value);
}

void SkillEffectTrigger::SendEvent() {
  if (enabled_ && !onEvent_.Empty()) onEvent_.Invoke();
}

}  // namespace Battle::Skill
