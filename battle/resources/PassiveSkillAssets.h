#pragma once
// The assets of one passive skill.
#include <memory>

#include "battle/resources/ActionHeader.h"
#include "battle/skill/SkillRecipe.h"
#include "engine/Object.h"

namespace Battle {

class PassiveSkillAssets {
 public:
  std::shared_ptr<const Skill::SkillRecipe> recipe;
  engine::Ref<ActionHeader> actionHeader;
};

}  // namespace Battle
