#pragma once
// When a skill fires by itself.
#include "battle/skill/SkillKinds.h"

namespace Battle::Skill {

class SkillInvokeTriggerArgs {
 public:
  SkillInvokeTriggerType type = SkillInvokeTriggerType::None;
};

}  // namespace Battle::Skill
