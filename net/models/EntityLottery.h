/*
 * Data record for a draw option: the group and event it belongs to, how many draws it makes, what
 * it consumes and at what prices, and the mode codes and position that go with it. All scalar
 * fields start at 0.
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

// One lottery (a draw option).
class EntityLottery : public WireModel<EntityLottery> {
 public:
  std::int32_t id = 0;
  std::int32_t mst_lottery_group_id = 0;
  std::int32_t mst_lottery_event_id = 0;
  std::int32_t draw_count = 0;
  // Type and id together name the item that is spent; the id has no meaning without the type.
  std::int32_t consume_item_type = 0;  // MasterItemType code
  std::int32_t consume_item_id = 0;
  // A list and not a single number, so code that needs a price has to choose an element, after
  // checking that the list is present and not empty.
  std::optional<std::vector<std::int32_t>> prices;
  // The mode fields are integer codes, not booleans, so a test for nonzero would merge different
  // values.
  std::int32_t limited_mode = 0;
  std::int32_t special_mode = 0;
  std::int32_t once_daily_cast_mode = 0;
  std::int32_t display_position = 0;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("id", &EntityLottery::id),
        platform::Field("mst_lottery_group_id", &EntityLottery::mst_lottery_group_id),
        platform::Field("mst_lottery_event_id", &EntityLottery::mst_lottery_event_id),
        platform::Field("draw_count", &EntityLottery::draw_count),
        platform::Field("consume_item_type", &EntityLottery::consume_item_type),
        platform::Field("consume_item_id", &EntityLottery::consume_item_id),
        platform::Field("prices", &EntityLottery::prices),
        platform::Field("limited_mode", &EntityLottery::limited_mode),
        platform::Field("special_mode", &EntityLottery::special_mode),
        platform::Field("once_daily_cast_mode", &EntityLottery::once_daily_cast_mode),
        platform::Field("display_position", &EntityLottery::display_position));
  }
};

}  // namespace Ostrel::Network::Models
