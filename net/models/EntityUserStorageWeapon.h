/*
 * Describes a stored weapon by its own id, its master id and two optional timestamps, without the
 * level, stats and lock that an EntityUserWeapon carries.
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

// One weapon kept in the weapon storage.
class EntityUserStorageWeapon : public WireModel<EntityUserStorageWeapon> {
 public:
  // Text, while the master id below is a number: this names the record, the other names the kind
  // of weapon.
  std::string id;
  std::int32_t mst_weapon_id = 0;
  std::optional<platform::DateTime> created_at;
  std::optional<platform::DateTime> updated_at;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("id", &EntityUserStorageWeapon::id),
        platform::Field("mst_weapon_id", &EntityUserStorageWeapon::mst_weapon_id),
        platform::Field("created_at", &EntityUserStorageWeapon::created_at),
        platform::Field("updated_at", &EntityUserStorageWeapon::updated_at));
  }
};

}  // namespace Ostrel::Network::Models
