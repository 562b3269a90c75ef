#pragma once
#include <cstdint>

namespace engine {
class Sprite;
}

namespace ui {

// The marks a weapon passive-skill badge shows, as the common UI resources give them. Installed
// through app::ServiceSlot; without one the badge shows no marks.
class IWeaponPassiveSkillIcons {
 public:
  virtual ~IWeaponPassiveSkillIcons() = default;
  // The mark of an effect condition.
  virtual engine::Sprite* GetWeaponPassiveSkillIcon(int32_t condition) = 0;
  // The buff or debuff icon of a target parameter in a direction; null when there is none.
  virtual engine::Sprite* GetWeaponPassiveSkillEffectTargetIcon(int32_t target, int32_t vector) = 0;
  // The amount mark of an amount type; null outside the sheet.
  virtual engine::Sprite* EffectAmountIcon(int32_t amountType) = 0;
};

}  // namespace ui
