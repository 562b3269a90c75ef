#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityUserCoin.h"
#include "net/models/EntityUserDeckCapacity.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// Deck capacity and balance after buying capacity.
class ResponseCoinShopAddDeckCapacity : public WireModel<ResponseCoinShopAddDeckCapacity> {
 public:
  std::shared_ptr<EntityUserDeckCapacity> deck_capacity;
  std::shared_ptr<EntityUserCoin> coin;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("deck_capacity", &ResponseCoinShopAddDeckCapacity::deck_capacity),
        platform::Field("coin", &ResponseCoinShopAddDeckCapacity::coin));
  }
};

}  // namespace Ostrel::Network::Models
