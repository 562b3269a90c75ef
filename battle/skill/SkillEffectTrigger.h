#pragma once
// One condition that starts, fires or ends a skill effect's schedule. The actors read only
// the kinds they report on (the turn count of a lasting effect).
#include "battle/flow/SkillEffectData.h"

namespace Battle::Skill {

class SkillEffectTrigger {
 public:
  // The role a trigger plays in its schedule.
  using EventType = SkillEffectTriggerRole;
  virtual ~SkillEffectTrigger() = default;
};

}  // namespace Battle::Skill
