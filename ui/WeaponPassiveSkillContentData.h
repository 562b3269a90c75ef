#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "data/master/CharacterRows.h"

namespace ui {

// The row model of one weapon passive skill.
class WeaponPassiveSkillContentData {
 public:
  WeaponPassiveSkillContentData(std::shared_ptr<Master::mst_weapon_passive_skills> skill, int32_t level, std::string skillName)
      : skill(std::move(skill)), name(std::move(skillName)), level(level) {}

  std::shared_ptr<Master::mst_weapon_passive_skills> skill;
  std::string name;
  int32_t level = 0;
};

}  // namespace ui
