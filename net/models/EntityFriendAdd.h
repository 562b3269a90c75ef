/*
 * Small result record that names the followed user and gives the relationship that now holds,
 * along with a status code.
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

// The outcome of following one user.
class EntityFriendAdd : public WireModel<EntityFriendAdd> {
 public:
  std::string user_id;
  std::int32_t relationship = 0;  // Relationship code after the follow
  // Starts at 0, so a status of 0 looks the same whether it was received or never set.
  std::int32_t status = 0;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("user_id", &EntityFriendAdd::user_id),
        platform::Field("relationship", &EntityFriendAdd::relationship),
        platform::Field("status", &EntityFriendAdd::status));
  }
};

}  // namespace Ostrel::Network::Models
