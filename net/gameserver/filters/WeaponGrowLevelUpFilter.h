#pragma once
#include "net/gameserver/api/Weapons.h"
#include "net/gameserver/filters/SuspendingFilter.h"

namespace Ostrel::Network::Filters::Weapons {

// Growth: the weapon is replaced and the weapon fed to it leaves.
class WeaponGrowLevelUpFilter : public SuspendingFilter<Api::Weapons::GrowLevelUp, Api::Weapons::Requests::GrowLevelUp, Models::CommonResponse<Models::ResponseWeaponGrowLevelUp>> {
 protected:
  RefreshSuspension::Kinds Kinds() const override;
  void Apply(const Models::ResponseWeaponGrowLevelUp& reply) override;
};

}  // namespace Ostrel::Network::Filters::Weapons
