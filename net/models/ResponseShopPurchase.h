#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityUserCoin.h"
#include "net/models/WireModel.h"
#include "net/shop/IPurchaseResult.h"

namespace Ostrel::Network::Models {

// The outcome of a store purchase, read by the purchase flow as a result and a retry kind.
class ResponseShopPurchase : public WireModel<ResponseShopPurchase>, public OutGame::IPurchaseResult {
 public:
  std::string product_id;
  std::string order_id;
  std::string message_code;  // outcome code
  std::string message;  // outcome text
  bool verify = false;
  std::string retry;  // "order", "verify" or "purchase"
  std::shared_ptr<EntityUserCoin> add_coin;  // paid currency after the purchase

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("product_id", &ResponseShopPurchase::product_id),
        platform::Field("order_id", &ResponseShopPurchase::order_id),
        platform::Field("message_code", &ResponseShopPurchase::message_code),
        platform::Field("message", &ResponseShopPurchase::message),
        platform::Field("verify", &ResponseShopPurchase::verify),
        platform::Field("retry", &ResponseShopPurchase::retry),
        platform::Field("add_coin", &ResponseShopPurchase::add_coin));
  }

  // The outcome code looked up exactly (letter case counts); absent or unknown codes retry.
  OutGame::PurchaseResultType GetResultType() const override;
  // "order" and "verify" name their steps; anything else repeats the purchase.
  OutGame::PurchaseRetryType GetRetryType() const override;
};

}  // namespace Ostrel::Network::Models
