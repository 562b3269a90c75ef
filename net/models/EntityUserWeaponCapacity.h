/*
 * Pairs a weapon count with its limit and refreshes the player state with both after a read.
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

// The player's weapon capacity.
class EntityUserWeaponCapacity : public WireModel<EntityUserWeaponCapacity> {
 public:
  // Free room is weapon_limit minus this, so a record not yet read gives 0 - 0 = 0, the same as a
  // full one.
  std::int32_t weapon = 0;
  std::int32_t weapon_limit = 0;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("weapon", &EntityUserWeaponCapacity::weapon),
        platform::Field("weapon_limit", &EntityUserWeaponCapacity::weapon_limit));
  }

  void OnAfterRead() { RefreshPlayerState(); }
};

}  // namespace Ostrel::Network::Models
