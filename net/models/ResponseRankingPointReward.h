#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityItemAcquireResult.h"
#include "net/models/EntityUserRankingPoint.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// Rewards for ranking points.
class ResponseRankingPointReward : public WireModel<ResponseRankingPointReward> {
 public:
  std::shared_ptr<EntityItemAcquireResult> acquire;
  std::shared_ptr<EntityUserRankingPoint> user_ranking_point;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("acquire", &ResponseRankingPointReward::acquire),
        platform::Field("user_ranking_point", &ResponseRankingPointReward::user_ranking_point));
  }
};

}  // namespace Ostrel::Network::Models
