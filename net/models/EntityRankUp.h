#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityUserFriendParam.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// A rank-up of the player.
class EntityRankUp : public WireModel<EntityRankUp> {
 public:
  std::shared_ptr<EntityUserFriendParam> friend_param;  // follow limit and follower count after the rank-up
  std::int32_t status = 0;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("friend_param", &EntityRankUp::friend_param),
        platform::Field("status", &EntityRankUp::status));
  }
};

}  // namespace Ostrel::Network::Models
