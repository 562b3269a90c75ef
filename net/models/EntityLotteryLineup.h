/*
 * Keeps the line-up of one content kind in two breakdowns, one by rarity and one by item, both
 * held as shared child records. Fields() names the wire keys.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityLotteryLineupGroupedItem.h"
#include "net/models/EntityLotteryLineupGroupedRarity.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// The line-up of one content kind.
class EntityLotteryLineup : public WireModel<EntityLotteryLineup> {
 public:
  std::int32_t content_item_type = 0;  // MasterItemType code
  // The two lists are independent optionals: either may be missing while the other is present, and
  // a present list may still be empty.
  std::optional<std::vector<std::shared_ptr<EntityLotteryLineupGroupedRarity>>> grouped_rarity;
  std::optional<std::vector<std::shared_ptr<EntityLotteryLineupGroupedItem>>> grouped_item;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("content_item_type", &EntityLotteryLineup::content_item_type),
        platform::Field("grouped_rarity", &EntityLotteryLineup::grouped_rarity),
        platform::Field("grouped_item", &EntityLotteryLineup::grouped_item));
  }
};

}  // namespace Ostrel::Network::Models
