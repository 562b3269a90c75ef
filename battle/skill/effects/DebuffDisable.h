#pragma once
// The three protection kinds. The effect itself does nothing: the protection comes from the
// ailment flag of the same name, which a status-ailment effect grants and the status checks.
#include "battle/skill/ActorSkillEffect.h"

namespace Battle::Skill::Effects {

class DebuffDisable : public ActorSkillEffect {
 public:
  DebuffDisable() : ActorSkillEffect(false) {}
};

}  // namespace Battle::Skill::Effects
