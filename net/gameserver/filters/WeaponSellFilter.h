#pragma once
#include "net/gameserver/api/Weapons.h"
#include "net/gameserver/filters/SuspendingFilter.h"

namespace Ostrel::Network::Filters::Weapons {

// Selling weapons: the sold ones leave the owned weapons.
class WeaponSellFilter : public SuspendingFilter<Api::Weapons::Sell, Api::Weapons::Requests::Sell, Models::CommonResponse<Models::ResponseWeaponSell>> {
 protected:
  RefreshSuspension::Kinds Kinds() const override;
  void Apply(const Models::ResponseWeaponSell& reply) override;
};

}  // namespace Ostrel::Network::Filters::Weapons
