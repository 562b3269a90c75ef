/*
 * Merges the assets in a successful tutorial-finish reply into the player state through the static
 * refresh methods of User. Kinds names the entity types whose refreshes are suspended, and Apply
 * hands over one part of the reply for each of them, so the two lists have to change together.
 */
#include "net/gameserver/filters/UserTutorialFinishFilter.h"

#include "net/gameserver/filters/ListRefresh.h"
#include "net/player/User.h"

namespace Ostrel::Network::Filters::Users {

RefreshSuspension::Kinds UserTutorialFinishFilter::Kinds() const {
  using namespace Models;
  return {&typeid(EntityUserItemGrow),  &typeid(EntityUserItemMaterial), &typeid(EntityUserItemBoost),
          &typeid(EntityUserItemTicket), &typeid(EntityUserItemMedal),   &typeid(EntityUserCharacter),
          &typeid(EntityUserBuddy),     &typeid(EntityUserWeapon),       &typeid(EntityUserDeck),
          &typeid(EntityLoginBonus)};
}

void UserTutorialFinishFilter::Apply(const Models::ResponseUserTutorialFinish& reply) {
  using Network::User;
  RefreshList(&User::RefreshGrowthItems, reply.item_grows, false);
  RefreshList(&User::RefreshMaterialItems, reply.item_materials, false);
  RefreshList(&User::RefreshBoosterItems, reply.item_boosts, false);
  RefreshList(&User::RefreshTicketItems, reply.item_tickets, false);
  RefreshList(&User::RefreshMedalItems, reply.item_medals, false);
  RefreshList(&User::RefreshCharacters, reply.characters, false);
  RefreshList(&User::RefreshBuddies, reply.buddies, false);
  RefreshList(&User::RefreshWeapons, reply.weapons, false);
  RefreshList(&User::RefreshDecks, reply.decks, false);
  // The login bonus does not go through RefreshList. It is wrapped in a named ItemSource that
  // lives until the refresh call returns.
  User::ItemSource<Models::EntityLoginBonus> bonus(reply.login_bonus);
  User::RefreshLoginBonus(bonus);
}

}  // namespace Ostrel::Network::Filters::Users
