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

// The reply of weapons/sell. The sold weapons and the point currency after the sale.
class ResponseWeaponSell : public WireModel<ResponseWeaponSell> {
 public:
  std::optional<std::vector<std::shared_ptr<EntityUserWeapon>>> delete_weapons;  // the weapons sold (the sell filter removes them from the player state)
  std::shared_ptr<EntityUserCurrency> currency;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("delete_weapons", &ResponseWeaponSell::delete_weapons),
        platform::Field("currency", &ResponseWeaponSell::currency));
  }
};

}  // namespace Ostrel::Network::Models
