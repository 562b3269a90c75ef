/*
 * Holds the login snapshot as nullable parts and ties each wire key to the member it belongs to.
 * Single records are shared pointers that start null, and lists are optional vectors that start
 * without a value, so the type can tell a list that was never set from an empty one. Fields()
 * pairs members and keys in a compile-time tuple of member pointers, which ModelFields opens with
 * error_message. The class adds no logic of its own, so a reader has to test each part before
 * using it.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "net/models/EntityEfficacyPeriod.h"
#include "net/models/EntityFooterMessage.h"
#include "net/models/EntityLoginBonus.h"
#include "net/models/EntityUser.h"
#include "net/models/EntityUserBadge.h"
#include "net/models/EntityUserBuddy.h"
#include "net/models/EntityUserCharacter.h"
#include "net/models/EntityUserCoin.h"
#include "net/models/EntityUserCost.h"
#include "net/models/EntityUserCostume.h"
#include "net/models/EntityUserCurrency.h"
#include "net/models/EntityUserDeck.h"
#include "net/models/EntityUserDeckCapacity.h"
#include "net/models/EntityUserFriendParam.h"
#include "net/models/EntityUserItemBoost.h"
#include "net/models/EntityUserItemGrow.h"
#include "net/models/EntityUserItemMaterial.h"
#include "net/models/EntityUserItemMedal.h"
#include "net/models/EntityUserItemTicket.h"
#include "net/models/EntityUserPrivate.h"
#include "net/models/EntityUserProfile.h"
#include "net/models/EntityUserRank.h"
#include "net/models/EntityUserWeapon.h"
#include "net/models/EntityUserWeaponCapacity.h"

namespace Ostrel::Network::Models {

// The reply of users/login. The full player state at login; the login filter replaces the player
// state's lists from it.
class ResponseUserLogin : public WireModel<ResponseUserLogin> {
 public:
  // A null pointer means that no record was set, which is different from a record whose values are
  // zero; test it before dereferencing.
  std::shared_ptr<EntityUser> user;
  std::shared_ptr<EntityUserPrivate> user_private;
  std::shared_ptr<EntityUserProfile> profile;
  std::shared_ptr<EntityUserRank> rank;
  std::shared_ptr<EntityUserCost> battle_cost;  // stamina
  std::shared_ptr<EntityUserCoin> coin;
  std::shared_ptr<EntityUserCurrency> currency;
  std::shared_ptr<EntityUserFriendParam> friend_param;
  std::shared_ptr<EntityUserWeaponCapacity> weapon_capacity;
  std::shared_ptr<EntityUserDeckCapacity> deck_capacity;
  // Three states are possible: no value, an empty vector, and a vector with entries. An entry is
  // itself a pointer that can be null, so a loop has to check both the optional and the element.
  // For a consumer that replaces its lists, treating no value as empty would wipe what it holds: 3
  // stored items would become 0.
  std::optional<std::vector<std::shared_ptr<EntityUserItemGrow>>> item_grows;
  std::optional<std::vector<std::shared_ptr<EntityUserItemMaterial>>> item_materials;
  std::optional<std::vector<std::shared_ptr<EntityUserItemBoost>>> item_boosts;
  std::optional<std::vector<std::shared_ptr<EntityUserItemTicket>>> item_tickets;
  std::optional<std::vector<std::shared_ptr<EntityUserItemMedal>>> item_medals;
  std::optional<std::vector<std::shared_ptr<EntityUserCharacter>>> characters;
  std::optional<std::vector<std::shared_ptr<EntityUserBuddy>>> buddies;
  std::optional<std::vector<std::shared_ptr<EntityUserWeapon>>> weapons;
  std::optional<std::vector<std::shared_ptr<EntityUserDeck>>> decks;
  std::optional<std::vector<std::shared_ptr<EntityUserBadge>>> badges;  // all badges
  std::optional<std::vector<std::shared_ptr<EntityEfficacyPeriod>>> efficacy_periods;
  // One record rather than a list, so its absence shows as a null pointer and not as an optional
  // without a value.
  std::shared_ptr<EntityLoginBonus> login_bonus;
  std::optional<std::vector<std::shared_ptr<EntityFooterMessage>>> footer_messages;
  std::optional<std::vector<std::shared_ptr<EntityUserCostume>>> costumes;  // owned costumes

  // Needs no instance, since the tuple stores member pointers and not values. A new member has to
  // be added here as well, or code that walks Fields() won't see it. The 24 entries below plus
  // error_message make a tuple of 25, in the order written.
  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("user", &ResponseUserLogin::user),
        platform::Field("user_private", &ResponseUserLogin::user_private),
        platform::Field("profile", &ResponseUserLogin::profile),
        platform::Field("rank", &ResponseUserLogin::rank),
        platform::Field("battle_cost", &ResponseUserLogin::battle_cost),
        platform::Field("coin", &ResponseUserLogin::coin),
        platform::Field("currency", &ResponseUserLogin::currency),
        platform::Field("friend_param", &ResponseUserLogin::friend_param),
        platform::Field("weapon_capacity", &ResponseUserLogin::weapon_capacity),
        platform::Field("deck_capacity", &ResponseUserLogin::deck_capacity),
        platform::Field("item_grows", &ResponseUserLogin::item_grows),
        platform::Field("item_materials", &ResponseUserLogin::item_materials),
        platform::Field("item_boosts", &ResponseUserLogin::item_boosts),
        platform::Field("item_tickets", &ResponseUserLogin::item_tickets),
        platform::Field("item_medals", &ResponseUserLogin::item_medals),
        platform::Field("characters", &ResponseUserLogin::characters),
        platform::Field("buddies", &ResponseUserLogin::buddies),
        platform::Field("weapons", &ResponseUserLogin::weapons),
        platform::Field("decks", &ResponseUserLogin::decks),
        platform::Field("badges", &ResponseUserLogin::badges),
        platform::Field("efficacy_periods", &ResponseUserLogin::efficacy_periods),
        platform::Field("login_bonus", &ResponseUserLogin::login_bonus),
        platform::Field("footer_messages", &ResponseUserLogin::footer_messages),
        platform::Field("costumes", &ResponseUserLogin::costumes));
  }
};

}  // namespace Ostrel::Network::Models
