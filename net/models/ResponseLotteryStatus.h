#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityItemUnit.h"
#include "net/models/EntityLotteryEvent.h"
#include "net/models/EntityLotteryGroup.h"
#include "net/models/EntityLotteryStatus.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// One event with the player's lottery states.
class ResponseLotteryStatus : public WireModel<ResponseLotteryStatus> {
 public:
  std::shared_ptr<EntityLotteryEvent> _event;
  std::shared_ptr<EntityLotteryGroup> group;
  std::shared_ptr<EntityItemUnit> extra_item;  // the extra item of the event
  std::optional<std::vector<std::shared_ptr<EntityLotteryStatus>>> lotteries;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("event", &ResponseLotteryStatus::_event),
        platform::Field("group", &ResponseLotteryStatus::group),
        platform::Field("extra_item", &ResponseLotteryStatus::extra_item),
        platform::Field("lotteries", &ResponseLotteryStatus::lotteries));
  }
};

}  // namespace Ostrel::Network::Models
