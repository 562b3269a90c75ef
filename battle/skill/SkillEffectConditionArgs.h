#pragma once
// The kind and arguments of one condition of a recipe.
#include <string>

#include "data/battle/ActorParameterType.h"
#include "battle/skill/Expressions.h"
#include "battle/skill/SkillKinds.h"

namespace Battle::Skill {

class SkillEffectConditionArgs {
 public:
  // 0 names no kind: such a record makes no condition.
  SkillEffectConditionType type = static_cast<SkillEffectConditionType>(0);
  ActorParameterType parameter = ActorParameterType::Hp;
  Expressions::ExpressionType expression = Expressions::ExpressionType::Equals;
  bool any = false;
  // Correction mode: never blocks, scales the weight by `weight` when the test holds.
  bool correct = true;
  float weight = 1.0f;
  std::string value;
};

}  // namespace Battle::Skill
