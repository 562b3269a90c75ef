#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "net/models/EntityUserCurrency.h"
#include "net/models/EntityUserWeapon.h"

namespace Ostrel::Network::Models {

// The reply of weapons/level_up. A weapon after a level-up, with the point currency left and the
// weapons fed to it.
class ResponseWeaponLevelUp : public WireModel<ResponseWeaponLevelUp> {
 public:
  std::shared_ptr<EntityUserWeapon> weapon;
  std::shared_ptr<EntityUserCurrency> currency;
  std::optional<std::vector<std::shared_ptr<EntityUserWeapon>>> delete_weapons;  // the weapons fed

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("weapon", &ResponseWeaponLevelUp::weapon),
        platform::Field("currency", &ResponseWeaponLevelUp::currency),
        platform::Field("delete_weapons", &ResponseWeaponLevelUp::delete_weapons));
  }
};

}  // namespace Ostrel::Network::Models
