#pragma once
// The kind and arguments of one trigger of a recipe.
#include <string>

#include "battle/skill/SkillKinds.h"

namespace Battle::Skill {

class SkillEffectTriggerArgs {
 public:
  SkillEffectTriggerType type = SkillEffectTriggerType::Invoke;
  // Chance that a firing trigger passes; 0 or less always passes.
  float rate = 0.0f;
  std::string value;
  std::string preSpecialState;
  std::string specialState;
};

}  // namespace Battle::Skill
