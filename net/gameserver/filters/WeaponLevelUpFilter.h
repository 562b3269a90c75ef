#pragma once
#include "net/gameserver/api/Weapons.h"
#include "net/gameserver/filters/SuspendingFilter.h"

namespace Ostrel::Network::Filters::Weapons {

// A level-up: the weapon is replaced and the weapons fed to it leave.
class WeaponLevelUpFilter : public SuspendingFilter<Api::Weapons::LevelUp, Api::Weapons::Requests::LevelUp, Models::CommonResponse<Models::ResponseWeaponLevelUp>> {
 protected:
  RefreshSuspension::Kinds Kinds() const override;
  void Apply(const Models::ResponseWeaponLevelUp& reply) override;
};

}  // namespace Ostrel::Network::Filters::Weapons
