#pragma once
// The kind and arguments of one skill target of a recipe.
#include <cstdint>

#include "data/battle/ActorParameterType.h"
#include "battle/actors/StatusAilments.h"
#include "battle/skill/SkillKinds.h"

namespace Battle::Skill {

class SkillTargetArgs {
 public:
  SkillEffectTargetType type = SkillEffectTargetType::None;
  SkillEffectTargetSelectionMode mode = SkillEffectTargetSelectionMode::All;
  int32_t count = 1;
  bool excludeSelf = false;
  ActorParameterType parameter = ActorParameterType::Hp;
  SkillEffectTargetSelectionOrder order = SkillEffectTargetSelectionOrder::Higher;
  StatusAilments statusAilment = StatusAilments::None;
  bool allAttack = false;
};

}  // namespace Battle::Skill
