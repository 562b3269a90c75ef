/*
 * Applies a weapon sale to the owned weapons by removing those the reply lists as deleted, with
 * weapon refreshes suspended through Kinds.
 */
#include "net/gameserver/filters/WeaponSellFilter.h"

#include "net/gameserver/filters/ListRefresh.h"
#include "net/player/User.h"

namespace Ostrel::Network::Filters::Weapons {

RefreshSuspension::Kinds WeaponSellFilter::Kinds() const { return {&typeid(Models::EntityUserWeapon)}; }

void WeaponSellFilter::Apply(const Models::ResponseWeaponSell& reply) {
  RemoveWeapons(reply.delete_weapons);
}

}  // namespace Ostrel::Network::Filters::Weapons
