#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "net/models/EntityUserBuddy.h"
#include "net/models/EntityUserCurrency.h"

namespace Ostrel::Network::Models {

// The reply of buddies/level_up. A buddy after a level-up, with the point currency left.
class ResponseBuddyLevelUp : public WireModel<ResponseBuddyLevelUp> {
 public:
  std::shared_ptr<EntityUserBuddy> buddy;
  std::shared_ptr<EntityUserCurrency> currency;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("buddy", &ResponseBuddyLevelUp::buddy),
        platform::Field("currency", &ResponseBuddyLevelUp::currency));
  }
};

}  // namespace Ostrel::Network::Models
