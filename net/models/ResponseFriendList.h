#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityFriendFollowLogUser.h"
#include "net/models/EntityFriendFollowUser.h"
#include "net/models/EntityUserBadge.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// The followed users, the follow log and the follow counters.
class ResponseFriendList : public WireModel<ResponseFriendList> {
 public:
  std::optional<std::vector<std::shared_ptr<EntityFriendFollowUser>>> followed_list;
  std::optional<std::vector<std::shared_ptr<EntityFriendFollowLogUser>>> follow_logs;
  std::int32_t followed_limit = 0;
  std::int32_t follower_number = 0;
  std::optional<std::vector<std::shared_ptr<EntityUserBadge>>> badges;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("followed_list", &ResponseFriendList::followed_list),
        platform::Field("follow_logs", &ResponseFriendList::follow_logs),
        platform::Field("followed_limit", &ResponseFriendList::followed_limit),
        platform::Field("follower_number", &ResponseFriendList::follower_number),
        platform::Field("badges", &ResponseFriendList::badges));
  }
};

}  // namespace Ostrel::Network::Models
