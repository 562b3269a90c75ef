/*
 * Small result record that names the unfollowed user and gives a status code; unlike
 * EntityFriendAdd, it carries no relationship.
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

// The outcome of unfollowing one user.
class EntityFriendRemove : public WireModel<EntityFriendRemove> {
 public:
  std::string user_id;
  // An unset status reads as 0, the same as a received 0.
  std::int32_t status = 0;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("user_id", &EntityFriendRemove::user_id),
        platform::Field("status", &EntityFriendRemove::status));
  }
};

}  // namespace Ostrel::Network::Models
