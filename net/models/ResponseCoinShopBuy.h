#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityPresent.h"
#include "net/models/EntityUserBadge.h"
#include "net/models/EntityUserCoin.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// The balance after a coin-shop purchase; the goods go to the present box.
class ResponseCoinShopBuy : public WireModel<ResponseCoinShopBuy> {
 public:
  std::shared_ptr<EntityUserCoin> coin;
  std::optional<std::vector<std::shared_ptr<EntityPresent>>> user_presents;  // added to the present box
  std::shared_ptr<EntityUserBadge> badge;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("coin", &ResponseCoinShopBuy::coin),
        platform::Field("user_presents", &ResponseCoinShopBuy::user_presents),
        platform::Field("badge", &ResponseCoinShopBuy::badge));
  }
};

}  // namespace Ostrel::Network::Models
