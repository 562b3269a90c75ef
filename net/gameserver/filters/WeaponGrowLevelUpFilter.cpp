/*
 * Applies a weapon growth reply to the owned weapons: the grown weapon is replaced first, then the
 * single consumed weapon, if the reply names one, is removed by its id.
 */
#include "net/gameserver/filters/WeaponGrowLevelUpFilter.h"

#include "net/gameserver/filters/ListRefresh.h"
#include "net/player/User.h"

namespace Ostrel::Network::Filters::Weapons {

RefreshSuspension::Kinds WeaponGrowLevelUpFilter::Kinds() const { return {&typeid(Models::EntityUserWeapon)}; }

void WeaponGrowLevelUpFilter::Apply(const Models::ResponseWeaponGrowLevelUp& reply) {
  ReplaceWeapon(reply.weapon);
  if (reply.delete_weapon) RemoveWeapon(reply.delete_weapon->id);
}

}  // namespace Ostrel::Network::Filters::Weapons
