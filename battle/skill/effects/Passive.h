#pragma once
// The effect kind of passive skills: registered apart from the ordinary effects.
#include "battle/skill/ISkillEffect.h"

namespace Battle::Skill::Effects {

class Passive : public ISkillEffect {};

}  // namespace Battle::Skill::Effects
