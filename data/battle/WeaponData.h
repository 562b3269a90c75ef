#pragma once
#include <string>

#include "app/GameDefine.h"

namespace Master {
struct mst_weapons;
}

namespace Battle {

struct WeaponData {
  GameDefine::SoulbrandType type{};  // 0: no weapon
  GameDefine::ElementType elementType = GameDefine::ElementType::None;
  std::string resourceId;

  // The melee form of a weapon master row.
  static WeaponData FromMaster(const Master::mst_weapons& weapon);
  static WeaponData EmptyWeapon(GameDefine::ElementType element);
};

}  // namespace Battle
