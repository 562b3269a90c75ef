#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityItemUnit.h"
#include "net/models/EntityUserBuddy.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// Buddies granted.
class EntityGetBuddies : public WireModel<EntityGetBuddies> {
 public:
  std::optional<std::vector<std::shared_ptr<EntityUserBuddy>>> new_buddies;  // obtained for the first time
  std::optional<std::vector<std::shared_ptr<EntityUserBuddy>>> update_buddies;  // owned ones changed by the grant
  std::optional<std::vector<std::shared_ptr<EntityItemUnit>>> converted_items;  // what the grant was converted into

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("new_buddies", &EntityGetBuddies::new_buddies),
        platform::Field("update_buddies", &EntityGetBuddies::update_buddies),
        platform::Field("converted_items", &EntityGetBuddies::converted_items));
  }
};

}  // namespace Ostrel::Network::Models
