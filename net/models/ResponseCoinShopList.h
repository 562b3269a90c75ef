#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityCoinShopExtension.h"
#include "net/models/EntityCoinShopObject.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// All coin shops and the extension purchases.
class ResponseCoinShopList : public WireModel<ResponseCoinShopList> {
 public:
  std::int32_t shop_count = 0;
  std::optional<std::vector<std::shared_ptr<EntityCoinShopObject>>> shops;
  std::optional<std::vector<std::shared_ptr<EntityCoinShopExtension>>> extensions;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("shop_count", &ResponseCoinShopList::shop_count),
        platform::Field("shops", &ResponseCoinShopList::shops),
        platform::Field("extensions", &ResponseCoinShopList::extensions));
  }
};

}  // namespace Ostrel::Network::Models
