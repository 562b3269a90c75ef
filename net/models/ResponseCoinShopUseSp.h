#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityUserCost.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// Stamina after spending stamina.
class ResponseCoinShopUseSp : public WireModel<ResponseCoinShopUseSp> {
 public:
  std::shared_ptr<EntityUserCost> battle_cost;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("battle_cost", &ResponseCoinShopUseSp::battle_cost));
  }
};

}  // namespace Ostrel::Network::Models
