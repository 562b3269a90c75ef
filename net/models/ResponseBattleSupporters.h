#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityUserDetail.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// The helpers offered for a battle.
class ResponseBattleSupporters : public WireModel<ResponseBattleSupporters> {
 public:
  std::optional<std::vector<std::shared_ptr<EntityUserDetail>>> supporters;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("supporters", &ResponseBattleSupporters::supporters));
  }
};

}  // namespace Ostrel::Network::Models
