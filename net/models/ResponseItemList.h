#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "net/models/EntityUserItemBoost.h"
#include "net/models/EntityUserItemGrow.h"
#include "net/models/EntityUserItemMaterial.h"
#include "net/models/EntityUserItemMedal.h"
#include "net/models/EntityUserItemTicket.h"

namespace Ostrel::Network::Models {

// The reply of items/list. All item counts; the item filter replaces the player state's item
// counts.
class ResponseItemList : public WireModel<ResponseItemList> {
 public:
  std::optional<std::vector<std::shared_ptr<EntityUserItemGrow>>> item_grows;
  std::optional<std::vector<std::shared_ptr<EntityUserItemMaterial>>> item_materials;
  std::optional<std::vector<std::shared_ptr<EntityUserItemBoost>>> item_boosts;
  std::optional<std::vector<std::shared_ptr<EntityUserItemTicket>>> item_tickets;
  std::optional<std::vector<std::shared_ptr<EntityUserItemMedal>>> item_medals;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("item_grows", &ResponseItemList::item_grows),
        platform::Field("item_materials", &ResponseItemList::item_materials),
        platform::Field("item_boosts", &ResponseItemList::item_boosts),
        platform::Field("item_tickets", &ResponseItemList::item_tickets),
        platform::Field("item_medals", &ResponseItemList::item_medals));
  }
};

}  // namespace Ostrel::Network::Models
