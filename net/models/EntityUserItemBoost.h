/*
 * Pairs a booster's master id with the amount held and, after a read, goes into the player state
 * while caching is on.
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

// Count of one booster item.
class EntityUserItemBoost : public WireModel<EntityUserItemBoost> {
 public:
  // Tells which booster the amount belongs to; 0 is just the starting value.
  std::int32_t mst_item_boost_id = 0;
  std::int32_t amount = 0;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("mst_item_boost_id", &EntityUserItemBoost::mst_item_boost_id),
        platform::Field("amount", &EntityUserItemBoost::amount));
  }

  void OnAfterRead() { RefreshPlayerState(); }
};

}  // namespace Ostrel::Network::Models
