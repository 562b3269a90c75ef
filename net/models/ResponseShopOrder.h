#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// The order token of a store purchase.
class ResponseShopOrder : public WireModel<ResponseShopOrder> {
 public:
  std::string product_id;
  std::string order_token;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("product_id", &ResponseShopOrder::product_id),
        platform::Field("order_token", &ResponseShopOrder::order_token));
  }
};

}  // namespace Ostrel::Network::Models
