#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// The outcome of resetting a box lottery.
class ResponseLotteryReset : public WireModel<ResponseLotteryReset> {
 public:
  std::int32_t loop_count = 0;  // times the box has been reset

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("loop_count", &ResponseLotteryReset::loop_count));
  }
};

}  // namespace Ostrel::Network::Models
