/*
 * Pairs a material's master id with its amount, and updates the player state once the fields are
 * filled.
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

// Count of one material item.
class EntityUserItemMaterial : public WireModel<EntityUserItemMaterial> {
 public:
  std::int32_t mst_item_material_id = 0;
  std::int32_t amount = 0;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("mst_item_material_id", &EntityUserItemMaterial::mst_item_material_id),
        platform::Field("amount", &EntityUserItemMaterial::amount));
  }

  // Runs after the fields are read, because the id and the amount must both be in place before the
  // state is refreshed.
  void OnAfterRead() { RefreshPlayerState(); }
};

}  // namespace Ostrel::Network::Models
