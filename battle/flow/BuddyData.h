#pragma once
#include <cstdint>
#include <string>

#include "data/battle/SkillData.h"

namespace Battle {

struct BuddyData {
  int64_t id = 0;  // the buddy's master id
  std::string name;
  int32_t personID = 0;
  int32_t rarity = 0;
  SkillData linkSupport;  // at its skill level
  bool isPassiveSkill = false;
  bool isSupport = false;  // comes with the helper
  int32_t skillID = 0;
};

}  // namespace Battle
