#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "net/models/EntityUserWeapon.h"

namespace Ostrel::Network::Models {

// The reply of weapons/lock. The weapons whose lock changed.
class ResponseWeaponLock : public WireModel<ResponseWeaponLock> {
 public:
  std::optional<std::vector<std::shared_ptr<EntityUserWeapon>>> weapons;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("weapons", &ResponseWeaponLock::weapons));
  }
};

}  // namespace Ostrel::Network::Models
