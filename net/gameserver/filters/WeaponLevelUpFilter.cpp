/*
 * Applies a weapon level-up reply to the owned weapons: the levelled weapon is replaced first,
 * then the consumed weapons are removed when the reply carries such a list.
 */
#include "net/gameserver/filters/WeaponLevelUpFilter.h"

#include "net/gameserver/filters/ListRefresh.h"
#include "net/player/User.h"

namespace Ostrel::Network::Filters::Weapons {

RefreshSuspension::Kinds WeaponLevelUpFilter::Kinds() const { return {&typeid(Models::EntityUserWeapon)}; }

void WeaponLevelUpFilter::Apply(const Models::ResponseWeaponLevelUp& reply) {
  ReplaceWeapon(reply.weapon);
  if (reply.delete_weapons) RemoveWeapons(reply.delete_weapons);
}

}  // namespace Ostrel::Network::Filters::Weapons
