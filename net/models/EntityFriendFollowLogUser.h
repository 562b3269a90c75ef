/*
 * Data record that pairs a follow with its time and the follower's details.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityUserDetail.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// One user who followed the player.
class EntityFriendFollowLogUser : public WireModel<EntityFriendFollowLogUser> {
 public:
  // The time and the details are independent: either can be missing while the other is present, so
  // a list entry needs both checks before it is shown.
  std::optional<platform::DateTime> created_at;
  std::shared_ptr<EntityUserDetail> detail;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("created_at", &EntityFriendFollowLogUser::created_at),
        platform::Field("detail", &EntityFriendFollowLogUser::detail));
  }
};

}  // namespace Ostrel::Network::Models
