#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityUserCoin.h"
#include "net/models/EntityUserCost.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// Stamina and balance after a paid stamina recovery.
class ResponseCoinShopRecoverSp : public WireModel<ResponseCoinShopRecoverSp> {
 public:
  std::shared_ptr<EntityUserCost> battle_cost;
  std::shared_ptr<EntityUserCoin> coin;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("battle_cost", &ResponseCoinShopRecoverSp::battle_cost),
        platform::Field("coin", &ResponseCoinShopRecoverSp::coin));
  }
};

}  // namespace Ostrel::Network::Models
