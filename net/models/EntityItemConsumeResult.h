/*
 * Data record for the cost side of a call: the requested items, the balances left and the boost
 * effects that the spending started. It mirrors the item parts of EntityItemAcquireResult but adds
 * no after-read step or Update overloads of its own, so this class does not push the balances into
 * the player state.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityItemUnit.h"
#include "net/models/EntityUserBoost.h"
#include "net/models/EntityUserCoin.h"
#include "net/models/EntityUserCurrency.h"
#include "net/models/EntityUserItemBoost.h"
#include "net/models/EntityUserItemGrow.h"
#include "net/models/EntityUserItemMaterial.h"
#include "net/models/EntityUserItemMedal.h"
#include "net/models/EntityUserItemTicket.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// What a call spent and the balances after it.
class EntityItemConsumeResult : public WireModel<EntityItemConsumeResult> {
 public:
  // The request, not the outcome: the balances are in the fields below.
  std::optional<std::vector<std::shared_ptr<EntityItemUnit>>> request_item_units;  // as requested
  // Null when the result carries no currency record, which is not the same as a balance of zero;
  // the same holds for coin.
  std::shared_ptr<EntityUserCurrency> currency;
  std::shared_ptr<EntityUserCoin> coin;
  // For this and the other item lists, nullopt means that nothing was reported for the kind, while
  // an empty vector is a report with no entries.
  std::optional<std::vector<std::shared_ptr<EntityUserItemMedal>>> item_medals;
  std::optional<std::vector<std::shared_ptr<EntityUserItemMaterial>>> item_materials;
  std::optional<std::vector<std::shared_ptr<EntityUserItemBoost>>> item_boosts;
  // Holds EntityUserBoost, the running effects, whereas item_boosts holds EntityUserItemBoost, the
  // items; the two lists are not interchangeable.
  std::optional<std::vector<std::shared_ptr<EntityUserBoost>>> start_boosts;  // boost effects started by the spent items
  std::optional<std::vector<std::shared_ptr<EntityUserItemGrow>>> item_grows;
  std::optional<std::vector<std::shared_ptr<EntityUserItemTicket>>> item_tickets;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("request_item_units", &EntityItemConsumeResult::request_item_units),
        platform::Field("currency", &EntityItemConsumeResult::currency),
        platform::Field("coin", &EntityItemConsumeResult::coin),
        platform::Field("item_medals", &EntityItemConsumeResult::item_medals),
        platform::Field("item_materials", &EntityItemConsumeResult::item_materials),
        platform::Field("item_boosts", &EntityItemConsumeResult::item_boosts),
        platform::Field("start_boosts", &EntityItemConsumeResult::start_boosts),
        platform::Field("item_grows", &EntityItemConsumeResult::item_grows),
        platform::Field("item_tickets", &EntityItemConsumeResult::item_tickets));
  }
};

}  // namespace Ostrel::Network::Models
