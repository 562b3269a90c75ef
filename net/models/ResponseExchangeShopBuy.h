#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityExchangeShopShelf.h"
#include "net/models/EntityItemConsumeResult.h"
#include "net/models/EntityPresent.h"
#include "net/models/EntityUserBadge.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// The outcome of an exchange.
class ResponseExchangeShopBuy : public WireModel<ResponseExchangeShopBuy> {
 public:
  std::shared_ptr<EntityExchangeShopShelf> shelf;  // the shelf after the exchange
  std::shared_ptr<EntityItemConsumeResult> consume;
  std::optional<std::vector<std::shared_ptr<EntityPresent>>> user_presents;  // added to the present box
  std::shared_ptr<EntityUserBadge> badge;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("shelf", &ResponseExchangeShopBuy::shelf),
        platform::Field("consume", &ResponseExchangeShopBuy::consume),
        platform::Field("user_presents", &ResponseExchangeShopBuy::user_presents),
        platform::Field("badge", &ResponseExchangeShopBuy::badge));
  }
};

}  // namespace Ostrel::Network::Models
