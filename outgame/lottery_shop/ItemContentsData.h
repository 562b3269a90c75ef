#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "net/models/EntityItemUnit.h"
#include "outgame/lobby/MasterItemTypeCostCheck.h"
#include "platform/DateTime.h"

namespace OutGame {

// One entry of a shop as the shop screens hold it: what it sells, what it costs, and what a
// purchase hands out.
struct ItemContentsData {
  enum class ContentsType : int32_t {
    NONE = 0,
    GEM = 1,
    COIN = 2,
    ADD_DECK = 3,
    ADD_WEAPON = 4,
    SP_RECOVERY = 5,
    EXCHANGE = 6,
    ITEM = 7,
  };

  ContentsType contents_type = ContentsType::NONE;
  int32_t item_type = 0;  // MasterItemType code
  int32_t item_id = 0;
  // For a capacity entry: the capacity now, and what one purchase adds.
  int32_t buy_count = 0;
  int32_t add_current = 0;
  MasterItemTypeCostCheck::CostData cost_data;
  std::shared_ptr<Ostrel::Network::Models::EntityItemUnit> acquire_item;
  std::vector<std::shared_ptr<Ostrel::Network::Models::EntityItemUnit>> acquire_set_items;
  std::optional<platform::DateTime> begin_at;
};

}  // namespace OutGame
