#pragma once
#include <cstdint>

#include "data/master/CharacterRows.h"
#include "engine/Behaviour.h"
#include "engine/ui/Image.h"

namespace ui {

// The badge of one weapon passive skill: condition mark, amount mark and target mark.
class WeaponPassiveSkillIcon : public engine::Behaviour {
 public:
  // Shows the weapon's skill of the slot, or hides the badge when either is missing. The level is
  // not shown.
  void SetParam(int32_t weaponId, int32_t level, Master::mst_weapons::WeaponPassiveSkillSlot slot);
  void SetParam(const Master::mst_weapon_passive_skills& master);

  engine::Ref<engine::Image> baseIcon;
  engine::Ref<engine::Image> effectTarget;
  engine::Ref<engine::Image> effectAmount;
  bool isExist = false;

  static void DescribeFields(auto& f) {
    f.Field("baseIcon", &WeaponPassiveSkillIcon::baseIcon);
    f.Field("effectTarget", &WeaponPassiveSkillIcon::effectTarget);
    f.Field("effectAmount", &WeaponPassiveSkillIcon::effectAmount);
  }
};

}  // namespace ui
