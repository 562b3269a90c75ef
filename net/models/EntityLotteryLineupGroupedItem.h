/*
 * Records one item's share, with the item named by type and id and its rarity stored beside it;
 * Fields() gives the wire keys.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// The share of one item.
class EntityLotteryLineupGroupedItem : public WireModel<EntityLotteryLineupGroupedItem> {
 public:
  std::int32_t rarity = 0;
  std::int32_t item_type = 0;  // MasterItemType code
  std::int32_t item_id = 0;
  // A float, so compare or add shares with rounding in mind; 0.1, for one, has no exact float
  // form.
  float value = 0;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("rarity", &EntityLotteryLineupGroupedItem::rarity),
        platform::Field("item_type", &EntityLotteryLineupGroupedItem::item_type),
        platform::Field("item_id", &EntityLotteryLineupGroupedItem::item_id),
        platform::Field("value", &EntityLotteryLineupGroupedItem::value));
  }
};

}  // namespace Ostrel::Network::Models
