#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityLotteryEvent.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// The lottery events on offer.
class ResponseLotteryList : public WireModel<ResponseLotteryList> {
 public:
  std::int32_t count = 0;
  std::optional<std::vector<std::shared_ptr<EntityLotteryEvent>>> lottery_events;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("count", &ResponseLotteryList::count),
        platform::Field("lottery_events", &ResponseLotteryList::lottery_events));
  }
};

}  // namespace Ostrel::Network::Models
