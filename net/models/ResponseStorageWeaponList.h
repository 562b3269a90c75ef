#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "net/models/EntityUserStorageWeapon.h"

namespace Ostrel::Network::Models {

// The reply of weapons/storage_list. The weapon storage.
class ResponseStorageWeaponList : public WireModel<ResponseStorageWeaponList> {
 public:
  std::int32_t total_count = 0;  // number of weapons in the storage
  std::optional<std::vector<std::shared_ptr<EntityUserStorageWeapon>>> storage_weapons;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("total_count", &ResponseStorageWeaponList::total_count),
        platform::Field("storage_weapons", &ResponseStorageWeaponList::storage_weapons));
  }
};

}  // namespace Ostrel::Network::Models
