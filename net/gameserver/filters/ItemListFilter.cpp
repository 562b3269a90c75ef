/*
 * Installs five item lists from one reply, with the single-model refresh of the same five kinds
 * suspended from the request until Apply is done.
 */
#include "net/gameserver/filters/ItemListFilter.h"

#include "net/gameserver/filters/ListRefresh.h"
#include "net/player/User.h"

namespace Ostrel::Network::Filters::Items {

// Keep these kinds matched to the lists in Apply: a kind left out would still be refreshed model
// by model during the call.
RefreshSuspension::Kinds ItemListFilter::Kinds() const { return {&typeid(Models::EntityUserItemMedal), &typeid(Models::EntityUserItemMaterial), &typeid(Models::EntityUserItemBoost),
          &typeid(Models::EntityUserItemGrow), &typeid(Models::EntityUserItemTicket)}; }

void ItemListFilter::Apply(const Models::ResponseItemList& reply) {
  RefreshList(&User::RefreshMedalItems, reply.item_medals, true);
  RefreshList(&User::RefreshMaterialItems, reply.item_materials, true);
  RefreshList(&User::RefreshGrowthItems, reply.item_grows, true);
  RefreshList(&User::RefreshBoosterItems, reply.item_boosts, true);
  RefreshList(&User::RefreshTicketItems, reply.item_tickets, true);
}

}  // namespace Ostrel::Network::Filters::Items
