#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityFriendRankingUser.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// The friend ranking of one month.
class ResponseFriendRanking : public WireModel<ResponseFriendRanking> {
 public:
  std::int32_t year = 0;
  std::int32_t month = 0;
  std::optional<std::vector<std::shared_ptr<EntityFriendRankingUser>>> list;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("year", &ResponseFriendRanking::year),
        platform::Field("month", &ResponseFriendRanking::month),
        platform::Field("list", &ResponseFriendRanking::list));
  }
};

}  // namespace Ostrel::Network::Models
