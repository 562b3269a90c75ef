#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityRanking.h"
#include "net/models/EntityRankingUser.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// One page of a ranking.
class ResponseRankingList : public WireModel<ResponseRankingList> {
 public:
  std::shared_ptr<EntityRanking> ranking;
  std::int32_t offset = 0;
  std::int32_t count = 0;
  std::optional<std::vector<std::shared_ptr<EntityRankingUser>>> ranking_users;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("ranking", &ResponseRankingList::ranking),
        platform::Field("offset", &ResponseRankingList::offset),
        platform::Field("count", &ResponseRankingList::count),
        platform::Field("ranking_users", &ResponseRankingList::ranking_users));
  }
};

}  // namespace Ostrel::Network::Models
