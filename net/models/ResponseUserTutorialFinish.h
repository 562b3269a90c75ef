/*
 * Describes a reduced form of the login reply: its 14 members have the same names and types there,
 * while the rank, stamina, coin, currency, friend, capacity, badge, efficacy period and footer
 * parts are left out. Records are shared pointers and lists are optional vectors, all starting
 * unset. Fields() gives the key for each member, behind the error_message of the base. A part that
 * this type lacks is no sign that the player has none of it.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "net/models/EntityLoginBonus.h"
#include "net/models/EntityUser.h"
#include "net/models/EntityUserBuddy.h"
#include "net/models/EntityUserCharacter.h"
#include "net/models/EntityUserCostume.h"
#include "net/models/EntityUserDeck.h"
#include "net/models/EntityUserItemBoost.h"
#include "net/models/EntityUserItemGrow.h"
#include "net/models/EntityUserItemMaterial.h"
#include "net/models/EntityUserItemMedal.h"
#include "net/models/EntityUserItemTicket.h"
#include "net/models/EntityUserPrivate.h"
#include "net/models/EntityUserProfile.h"
#include "net/models/EntityUserWeapon.h"

namespace Ostrel::Network::Models {

// The reply of users/tutorial_finish. The player state after the first-start tutorial; the
// tutorial filter merges its lists.
class ResponseUserTutorialFinish : public WireModel<ResponseUserTutorialFinish> {
 public:
  std::shared_ptr<EntityUser> user;
  std::shared_ptr<EntityUserPrivate> user_private;
  std::shared_ptr<EntityUserProfile> profile;
  // No value means the list was not set, an empty vector that it was set with no entries. Under a
  // merge both leave the held entries as they are; with A and B held and B and C here, a merge
  // ends with A, B and C.
  std::optional<std::vector<std::shared_ptr<EntityUserItemGrow>>> item_grows;
  std::optional<std::vector<std::shared_ptr<EntityUserItemMaterial>>> item_materials;
  std::optional<std::vector<std::shared_ptr<EntityUserItemBoost>>> item_boosts;
  std::optional<std::vector<std::shared_ptr<EntityUserItemTicket>>> item_tickets;
  std::optional<std::vector<std::shared_ptr<EntityUserItemMedal>>> item_medals;
  std::optional<std::vector<std::shared_ptr<EntityUserCharacter>>> characters;
  std::optional<std::vector<std::shared_ptr<EntityUserBuddy>>> buddies;
  std::optional<std::vector<std::shared_ptr<EntityUserWeapon>>> weapons;
  std::optional<std::vector<std::shared_ptr<EntityUserDeck>>> decks;
  std::shared_ptr<EntityLoginBonus> login_bonus;
  std::optional<std::vector<std::shared_ptr<EntityUserCostume>>> costumes;

  static constexpr auto Fields() {
    // Each key string is written apart from its member pointer, so the compiler can't catch a key
    // paired with the wrong member. When a member is renamed, the string has to stay as it is to
    // keep the wire format.
    return ModelFields(
        platform::Field("user", &ResponseUserTutorialFinish::user),
        platform::Field("user_private", &ResponseUserTutorialFinish::user_private),
        platform::Field("profile", &ResponseUserTutorialFinish::profile),
        platform::Field("item_grows", &ResponseUserTutorialFinish::item_grows),
        platform::Field("item_materials", &ResponseUserTutorialFinish::item_materials),
        platform::Field("item_boosts", &ResponseUserTutorialFinish::item_boosts),
        platform::Field("item_tickets", &ResponseUserTutorialFinish::item_tickets),
        platform::Field("item_medals", &ResponseUserTutorialFinish::item_medals),
        platform::Field("characters", &ResponseUserTutorialFinish::characters),
        platform::Field("buddies", &ResponseUserTutorialFinish::buddies),
        platform::Field("weapons", &ResponseUserTutorialFinish::weapons),
        platform::Field("decks", &ResponseUserTutorialFinish::decks),
        platform::Field("login_bonus", &ResponseUserTutorialFinish::login_bonus),
        platform::Field("costumes", &ResponseUserTutorialFinish::costumes));
  }
};

}  // namespace Ostrel::Network::Models
