#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityGetBuddies.h"
#include "net/models/EntityGetCharacters.h"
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
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// Items granted directly.
class ResponseItemGet : public WireModel<ResponseItemGet> {
 public:
  std::optional<std::vector<std::shared_ptr<EntityItemUnit>>> request_item_units;
  std::shared_ptr<EntityGetWeapons> weapon;
  std::shared_ptr<EntityGetBuddies> buddy;
  std::shared_ptr<EntityGetCharacters> character;
  std::shared_ptr<EntityUserCurrency> currency;
  std::shared_ptr<EntityUserCoin> coin;
  std::optional<std::vector<std::shared_ptr<EntityUserCostumes>>> new_costumes;
  std::optional<std::vector<std::shared_ptr<EntityUserItemMedal>>> item_medals;
  std::optional<std::vector<std::shared_ptr<EntityUserItemMaterial>>> item_materials;
  std::optional<std::vector<std::shared_ptr<EntityUserItemBoost>>> item_boosts;
  std::optional<std::vector<std::shared_ptr<EntityUserItemGrow>>> item_grows;
  std::optional<std::vector<std::shared_ptr<EntityUserItemTicket>>> item_tickets;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("request_item_units", &ResponseItemGet::request_item_units),
        platform::Field("weapon", &ResponseItemGet::weapon),
        platform::Field("buddy", &ResponseItemGet::buddy),
        platform::Field("character", &ResponseItemGet::character),
        platform::Field("currency", &ResponseItemGet::currency),
        platform::Field("coin", &ResponseItemGet::coin),
        platform::Field("new_costumes", &ResponseItemGet::new_costumes),
        platform::Field("item_medals", &ResponseItemGet::item_medals),
        platform::Field("item_materials", &ResponseItemGet::item_materials),
        platform::Field("item_boosts", &ResponseItemGet::item_boosts),
        platform::Field("item_grows", &ResponseItemGet::item_grows),
        platform::Field("item_tickets", &ResponseItemGet::item_tickets));
  }
};

}  // namespace Ostrel::Network::Models
