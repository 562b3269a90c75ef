/*
 * Pairs a medal's master id with its amount, and brings the player state up to date after a read.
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

// Count of one medal item.
class EntityUserItemMedal : public WireModel<EntityUserItemMedal> {
 public:
  std::int32_t mst_item_medal_id = 0;
  // A plain value with no range check here; code that spends medals must compare it with the cost
  // itself.
  std::int32_t amount = 0;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("mst_item_medal_id", &EntityUserItemMedal::mst_item_medal_id),
        platform::Field("amount", &EntityUserItemMedal::amount));
  }

  void OnAfterRead() { RefreshPlayerState(); }
};

}  // namespace Ostrel::Network::Models
