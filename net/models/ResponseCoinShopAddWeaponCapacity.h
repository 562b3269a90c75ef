#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityUserCoin.h"
#include "net/models/EntityUserWeaponCapacity.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// Weapon capacity and balance after buying capacity.
class ResponseCoinShopAddWeaponCapacity : public WireModel<ResponseCoinShopAddWeaponCapacity> {
 public:
  std::shared_ptr<EntityUserWeaponCapacity> weapon_capacity;
  std::shared_ptr<EntityUserCoin> coin;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("weapon_capacity", &ResponseCoinShopAddWeaponCapacity::weapon_capacity),
        platform::Field("coin", &ResponseCoinShopAddWeaponCapacity::coin));
  }
};

}  // namespace Ostrel::Network::Models
