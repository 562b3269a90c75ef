#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityGetBuddies.h"
#include "net/models/EntityGetCharacters.h"
#include "net/models/EntityGetUserRankingPoint.h"
#include "net/models/EntityGetWeapons.h"
#include "net/models/EntityItemUnit.h"
#include "net/models/EntityUserCoin.h"
#include "net/models/EntityUserCostumes.h"
#include "net/models/EntityUserCurrency.h"
#include "net/models/EntityUserItemBoost.h"
#include "net/models/EntityUserItemGrow.h"
#include "net/models/EntityUserItemMaterial.h"
#include "net/models/EntityUserItemMedal.h"
#include "net/models/EntityUserItemTicket.h"
#include "net/models/WireModel.h"
#include "net/player/User.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// What a call granted. Once read (while its caching is on) it pushes the grant into the
// player state; it also answers whether a granted character, buddy or weapon is new.
class EntityItemAcquireResult : public WireModel<EntityItemAcquireResult>,
                                public User::IUserItemListSource<EntityUserCharacter>,
                                public User::IUserItemListSource<EntityUserBuddy>,
                                public User::IUserItemListSource<EntityUserWeapon>,
                                public User::IUserItemSource<EntityUserCurrency>,
                                public User::IUserItemSource<EntityUserCoin>,
                                public User::IUserItemListSource<EntityUserItemMedal>,
                                public User::IUserItemListSource<EntityUserItemMaterial>,
                                public User::IUserItemListSource<EntityUserItemBoost>,
                                public User::IUserItemListSource<EntityUserItemGrow>,
                                public User::IUserItemListSource<EntityUserItemTicket>,
                                public User::IUserItemListSource<EntityUserCostumes> {
 public:
  std::optional<std::vector<std::shared_ptr<EntityItemUnit>>> request_item_units;  // as requested
  std::shared_ptr<EntityGetWeapons> weapon;
  std::shared_ptr<EntityGetBuddies> buddy;
  std::shared_ptr<EntityGetCharacters> character;
  std::shared_ptr<EntityUserCurrency> currency;  // after the grant
  std::shared_ptr<EntityUserCoin> coin;  // after the grant
  std::optional<std::vector<std::shared_ptr<EntityUserCostumes>>> new_costumes;  // not pushed
  std::optional<std::vector<std::shared_ptr<EntityUserItemMedal>>> item_medals;  // counts after the grant
  std::optional<std::vector<std::shared_ptr<EntityUserItemMaterial>>> item_materials;
  std::optional<std::vector<std::shared_ptr<EntityUserItemBoost>>> item_boosts;
  std::optional<std::vector<std::shared_ptr<EntityUserItemGrow>>> item_grows;
  std::optional<std::vector<std::shared_ptr<EntityUserItemTicket>>> item_tickets;
  std::optional<std::vector<std::shared_ptr<EntityGetUserRankingPoint>>> user_ranking_points;  // not pushed

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("request_item_units", &EntityItemAcquireResult::request_item_units),
        platform::Field("weapon", &EntityItemAcquireResult::weapon),
        platform::Field("buddy", &EntityItemAcquireResult::buddy),
        platform::Field("character", &EntityItemAcquireResult::character),
        platform::Field("currency", &EntityItemAcquireResult::currency),
        platform::Field("coin", &EntityItemAcquireResult::coin),
        platform::Field("new_costumes", &EntityItemAcquireResult::new_costumes),
        platform::Field("item_medals", &EntityItemAcquireResult::item_medals),
        platform::Field("item_materials", &EntityItemAcquireResult::item_materials),
        platform::Field("item_boosts", &EntityItemAcquireResult::item_boosts),
        platform::Field("item_grows", &EntityItemAcquireResult::item_grows),
        platform::Field("item_tickets", &EntityItemAcquireResult::item_tickets),
        platform::Field("user_ranking_points", &EntityItemAcquireResult::user_ranking_points));
  }

  // Pushes the grant into the player state while caching of this type is on; the nested
  // records have already run their own steps.
  void OnAfterRead();

  // Whether the master character, buddy or weapon of that id was obtained for the first time
  // by this grant. A weapon is new when its group was newly recorded in the collection.
  bool IsNewCharacter(std::int32_t id) const;
  bool IsNewBuddy(std::int32_t id) const;
  bool IsNewWeapon(std::int32_t id) const;

  // As a source of the player state: characters and buddies are the new ones followed by the
  // updated ones (a missing list counts as empty; null without the part), weapons the new
  // ones; the rest as they are.
  template <class T>
  using List = std::optional<std::vector<std::shared_ptr<T>>>;
  void Update(List<EntityUserCharacter>& items) override;
  void Update(List<EntityUserBuddy>& items) override;
  void Update(List<EntityUserWeapon>& items) override;
  void Update(std::shared_ptr<EntityUserCurrency>& item) override;
  void Update(std::shared_ptr<EntityUserCoin>& item) override;
  void Update(List<EntityUserItemMedal>& items) override;
  void Update(List<EntityUserItemMaterial>& items) override;
  void Update(List<EntityUserItemBoost>& items) override;
  void Update(List<EntityUserItemGrow>& items) override;
  void Update(List<EntityUserItemTicket>& items) override;
  void Update(List<EntityUserCostumes>& items) override;
};

}  // namespace Ostrel::Network::Models
