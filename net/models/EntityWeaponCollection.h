#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// One weapon group recorded in the weapon collection, with the highest grow level reached.
class EntityWeaponCollection : public WireModel<EntityWeaponCollection> {
 public:
  std::int32_t mst_weapon_group_id = 0;
  std::int32_t grow_level = 0;
  std::optional<platform::DateTime> created_at;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("mst_weapon_group_id", &EntityWeaponCollection::mst_weapon_group_id),
        platform::Field("grow_level", &EntityWeaponCollection::grow_level),
        platform::Field("created_at", &EntityWeaponCollection::created_at));
  }
};

}  // namespace Ostrel::Network::Models
