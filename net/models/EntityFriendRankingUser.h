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

// One line of the friend ranking.
class EntityFriendRankingUser : public WireModel<EntityFriendRankingUser> {
 public:
  std::int32_t number = 0;  // place
  std::int32_t value = 0;  // ranked value, shown as the follower count
  std::shared_ptr<EntityUserDetail> detail;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("number", &EntityFriendRankingUser::number),
        platform::Field("value", &EntityFriendRankingUser::value),
        platform::Field("detail", &EntityFriendRankingUser::detail));
  }
};

}  // namespace Ostrel::Network::Models
