/*
 * Pairs a growth item's master id with its amount, and updates the player state after each read.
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

// Count of one growth item.
class EntityUserItemGrow : public WireModel<EntityUserItemGrow> {
 public:
  // Item kinds have separate classes and id fields, so an id from here must not be used for
  // another kind.
  std::int32_t mst_item_grow_id = 0;
  std::int32_t amount = 0;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("mst_item_grow_id", &EntityUserItemGrow::mst_item_grow_id),
        platform::Field("amount", &EntityUserItemGrow::amount));
  }

  void OnAfterRead() { RefreshPlayerState(); }
};

}  // namespace Ostrel::Network::Models
