#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "net/models/EntityUserItemMaterial.h"
#include "net/models/EntityUserWeapon.h"

namespace Ostrel::Network::Models {

// The reply of weapons/grow_level_up. A weapon after growth, with the weapon and materials spent.
class ResponseWeaponGrowLevelUp : public WireModel<ResponseWeaponGrowLevelUp> {
 public:
  std::shared_ptr<EntityUserWeapon> weapon;
  std::shared_ptr<EntityUserWeapon> delete_weapon;  // the weapon fed
  std::optional<std::vector<std::shared_ptr<EntityUserItemMaterial>>> item_materials;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("weapon", &ResponseWeaponGrowLevelUp::weapon),
        platform::Field("delete_weapon", &ResponseWeaponGrowLevelUp::delete_weapon),
        platform::Field("item_materials", &ResponseWeaponGrowLevelUp::item_materials));
  }
};

}  // namespace Ostrel::Network::Models
