#pragma once
// One weapon form of a battle actor.
#include <string>

#include "app/GameDefine.h"

namespace Battle {

struct WeaponData {
  GameDefine::SoulbrandType type = GameDefine::SoulbrandType::_Terminator;
  GameDefine::ElementType elementType = GameDefine::ElementType::None;
  std::string resourceId;

  static WeaponData EmptyWeapon(GameDefine::ElementType element) {
    WeaponData weapon;
    weapon.elementType = element;
    return weapon;
  }
};

// The forms an actor's weapon takes (one byte).
enum class WeaponForm : uint8_t { Long = 0, Short = 1, Guard = 2, Eat = 3, Free = 4, Divider = 5 };

}  // namespace Battle
