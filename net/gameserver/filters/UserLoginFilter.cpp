/*
 * Fills the player state from the login reply in one pass. The request hook sets the user id and
 * then suspends the kinds; a successful reply installs each list, the login bonus and the footer
 * messages, and may start a cache refresh. The base class resumes the kinds once Apply has
 * returned.
 */
#include "net/gameserver/filters/UserLoginFilter.h"

#include "net/gameserver/filters/ListRefresh.h"
#include "net/lists/APIResponseCache.h"
#include "net/player/User.h"

namespace Ostrel::Network::Filters::Users {

// These thirteen kinds match what Apply installs: eleven lists, the login bonus and the footer
// messages. A list added there needs its kind here too.
RefreshSuspension::Kinds UserLoginFilter::Kinds() const {
  using namespace Models;
  return {&typeid(EntityUserItemGrow),  &typeid(EntityUserItemMaterial), &typeid(EntityUserItemBoost),
          &typeid(EntityUserItemTicket), &typeid(EntityUserItemMedal),   &typeid(EntityUserCharacter),
          &typeid(EntityUserBuddy),     &typeid(EntityUserWeapon),       &typeid(EntityUserDeck),
          &typeid(EntityUserBadge),     &typeid(EntityEfficacyPeriod),   &typeid(EntityLoginBonus),
          &typeid(EntityFooterMessage)};
}

// Runs before the suspension and takes the id from the request, so it is set even if the login
// then fails.
void UserLoginFilter::Prepare(ApiCore::IApi&, const std::shared_ptr<Api::Users::Requests::Login>& request) {
  if (request) Network::User::SetUserId(request->user_id);
}

void UserLoginFilter::Apply(const Models::ResponseUserLogin& reply) {
  using Network::User;
  RefreshList(&User::RefreshGrowthItems, reply.item_grows, true);
  RefreshList(&User::RefreshMaterialItems, reply.item_materials, true);
  RefreshList(&User::RefreshBoosterItems, reply.item_boosts, true);
  RefreshList(&User::RefreshTicketItems, reply.item_tickets, true);
  RefreshList(&User::RefreshMedalItems, reply.item_medals, true);
  RefreshList(&User::RefreshCharacters, reply.characters, true);
  RefreshList(&User::RefreshBuddies, reply.buddies, true);
  RefreshList(&User::RefreshWeapons, reply.weapons, true);
  RefreshList(&User::RefreshDecks, reply.decks, true);
  RefreshList(&User::RefreshBadges, reply.badges, true);
  RefreshList<Models::EntityEfficacyPeriod>(&User::RefreshEfficacyPeriods, reply.efficacy_periods, true);
  // The bonus is a single model, so it goes through an item source instead of a list source.
  User::ItemSource<Models::EntityLoginBonus> bonus(reply.login_bonus);
  User::RefreshLoginBonus(bonus);
  User::ListSource<Models::EntityFooterMessage> footers(reply.footer_messages);
  User::RefreshFooterMessage(footers);
  // The run only queues here; its calls go out on later frames, after the kinds are resumed.
  if (User::isTutorialDone() && Lists::APIResponseCache::IsExist()) Lists::APIResponseCache::Instance()->RefreshAll(nullptr);
}

}  // namespace Ostrel::Network::Filters::Users
