#pragma once
// The trigger that never fires: an effect that waits on it never starts, or never ends.
#include "battle/skill/ActorSkillEffectTrigger.h"

namespace Battle::Skill::Triggers {

class OnSomeday : public ActorSkillEffectTrigger {};

}  // namespace Battle::Skill::Triggers
