#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// The verification id and key of a store purchase.
class ResponseShopVerify : public WireModel<ResponseShopVerify> {
 public:
  std::string product_id;
  std::string verify_id;
  std::string verify_key;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("product_id", &ResponseShopVerify::product_id),
        platform::Field("verify_id", &ResponseShopVerify::verify_id),
        platform::Field("verify_key", &ResponseShopVerify::verify_key));
  }
};

}  // namespace Ostrel::Network::Models
