#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityUserStorageWeapon.h"
#include "net/models/EntityUserWeapon.h"
#include "net/models/EntityWeaponCollection.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// Weapons granted.
class EntityGetWeapons : public WireModel<EntityGetWeapons> {
 public:
  std::optional<std::vector<std::shared_ptr<EntityUserWeapon>>> new_weapons;  // added to the player's weapons
  std::optional<std::vector<std::shared_ptr<EntityUserStorageWeapon>>> new_storage_weapons;  // sent to the weapon storage
  std::optional<std::int32_t> badge_number;  // storage badge count after the grant; null counts as 0
  std::optional<std::vector<std::shared_ptr<EntityWeaponCollection>>> weapon_collections;  // weapon groups newly recorded in the collection

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("new_weapons", &EntityGetWeapons::new_weapons),
        platform::Field("new_storage_weapons", &EntityGetWeapons::new_storage_weapons),
        platform::Field("badge_number", &EntityGetWeapons::badge_number),
        platform::Field("weapon_collections", &EntityGetWeapons::weapon_collections));
  }
};

}  // namespace Ostrel::Network::Models
