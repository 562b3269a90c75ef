#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityLotteryLineup.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// The line-ups of a lottery.
class ResponseLotteryLineup : public WireModel<ResponseLotteryLineup> {
 public:
  std::optional<std::vector<std::shared_ptr<EntityLotteryLineup>>> normal_lineups;
  std::optional<std::vector<std::shared_ptr<EntityLotteryLineup>>> special_lineups;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("normal_lineups", &ResponseLotteryLineup::normal_lineups),
        platform::Field("special_lineups", &ResponseLotteryLineup::special_lineups));
  }
};

}  // namespace Ostrel::Network::Models
