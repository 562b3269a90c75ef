#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityItemAcquireResult.h"
#include "net/models/EntityMissionReward.h"
#include "net/models/EntityUserDetail.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// The outcome of an order mission.
class ResponseOrderResult : public WireModel<ResponseOrderResult> {
 public:
  std::int32_t played_count = 0;  // players who took part
  std::optional<std::vector<std::shared_ptr<EntityUserDetail>>> played_users;
  std::optional<std::vector<std::shared_ptr<EntityMissionReward>>> rewards;
  std::shared_ptr<EntityItemAcquireResult> acquire;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("played_count", &ResponseOrderResult::played_count),
        platform::Field("played_users", &ResponseOrderResult::played_users),
        platform::Field("rewards", &ResponseOrderResult::rewards),
        platform::Field("acquire", &ResponseOrderResult::acquire));
  }
};

}  // namespace Ostrel::Network::Models
