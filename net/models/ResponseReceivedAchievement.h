#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityItemAcquireResult.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// Achievement rewards received.
class ResponseReceivedAchievement : public WireModel<ResponseReceivedAchievement> {
 public:
  std::optional<std::vector<std::int32_t>> received_ids;
  std::int32_t badge_number = 0;  // achievement badge count after receiving
  std::shared_ptr<EntityItemAcquireResult> acquire;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("received_ids", &ResponseReceivedAchievement::received_ids),
        platform::Field("badge_number", &ResponseReceivedAchievement::badge_number),
        platform::Field("acquire", &ResponseReceivedAchievement::acquire));
  }
};

}  // namespace Ostrel::Network::Models
