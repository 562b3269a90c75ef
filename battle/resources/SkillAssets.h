#pragma once
// The assets of one active skill or one buddy's link-support skill.
#include <cstdint>
#include <memory>

#include "battle/resources/ActionHeader.h"
#include "battle/skill/SkillRecipe.h"
#include "engine/Object.h"
#include "engine/ui/Sprite.h"

namespace Battle {

class SkillAssets {
 public:
  virtual ~SkillAssets() = default;
  engine::Ref<engine::Sprite> icon;
  engine::Ref<engine::Sprite> fullBodySprite;
  std::shared_ptr<const Skill::SkillRecipe> recipe;
  engine::Ref<ActionHeader> actionHeader;
  int32_t personID = 0;
  int64_t buddyID = 0;
};

}  // namespace Battle
