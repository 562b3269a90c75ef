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

// One user the player follows.
class EntityFriendFollowUser : public WireModel<EntityFriendFollowUser> {
 public:
  bool mutual_flg = false;  // the user follows the player back
  std::optional<platform::DateTime> mutual_at;
  std::optional<platform::DateTime> created_at;  // when the player followed the user
  std::shared_ptr<EntityUserDetail> detail;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("mutual_flg", &EntityFriendFollowUser::mutual_flg),
        platform::Field("mutual_at", &EntityFriendFollowUser::mutual_at),
        platform::Field("created_at", &EntityFriendFollowUser::created_at),
        platform::Field("detail", &EntityFriendFollowUser::detail));
  }
};

}  // namespace Ostrel::Network::Models
