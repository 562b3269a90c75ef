#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityExchangeShopObject.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// All exchange shops.
class ResponseExchangeShopList : public WireModel<ResponseExchangeShopList> {
 public:
  std::optional<std::vector<std::shared_ptr<EntityExchangeShopObject>>> shops;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("shops", &ResponseExchangeShopList::shops));
  }
};

}  // namespace Ostrel::Network::Models
