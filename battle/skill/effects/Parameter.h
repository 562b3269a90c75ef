#pragma once
// The effect kind that changes one actor parameter.
#include "battle/skill/ISkillEffect.h"

namespace Battle::Skill::Effects {

class Parameter : public ISkillEffect {
 public:
  // Whether the change also holds against special attacks (and is used up by one).
  virtual bool useAgainstSpecial() const = 0;
};

}  // namespace Battle::Skill::Effects
