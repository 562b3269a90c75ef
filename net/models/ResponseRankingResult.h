#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityRanking.h"
#include "net/models/EntityRankingReward.h"
#include "net/models/EntityRankingUser.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// The final standing and rewards of a ranking.
class ResponseRankingResult : public WireModel<ResponseRankingResult> {
 public:
  std::shared_ptr<EntityRanking> ranking;
  std::shared_ptr<EntityRankingUser> ranking_user;
  std::optional<std::vector<std::shared_ptr<EntityRankingReward>>> rewards;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("ranking", &ResponseRankingResult::ranking),
        platform::Field("ranking_user", &ResponseRankingResult::ranking_user),
        platform::Field("rewards", &ResponseRankingResult::rewards));
  }
};

}  // namespace Ostrel::Network::Models
