#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "net/models/EntityUserStorageWeapon.h"
#include "net/models/EntityUserWeapon.h"
#include "net/player/User.h"

namespace Ostrel::Network::Models {

// The reply of weapons/storage_extract. Weapons taken out of the storage; its after-read hook
// merges `new_weapons` into the player's weapons.
class ResponseStorageExtract : public WireModel<ResponseStorageExtract>, public User::IUserItemListSource<EntityUserWeapon> {
 public:
  std::optional<std::vector<std::shared_ptr<EntityUserWeapon>>> new_weapons;  // weapons moved into the player's weapons
  std::optional<std::vector<std::shared_ptr<EntityUserStorageWeapon>>> delete_storage_weapons;  // entries removed from the storage
  std::int32_t badge_number = 0;  // the storage badge count after the move

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("new_weapons", &ResponseStorageExtract::new_weapons),
        platform::Field("delete_storage_weapons", &ResponseStorageExtract::delete_storage_weapons),
        platform::Field("badge_number", &ResponseStorageExtract::badge_number));
  }

  // While caching of the type is on, the new weapons are set by id into the player's weapons;
  // nothing is removed (the storage badge is the filter's business).
  void OnAfterRead();

  // As a source of weapons: the new weapons.
  void Update(std::optional<std::vector<std::shared_ptr<EntityUserWeapon>>>& items) override;
};

}  // namespace Ostrel::Network::Models
