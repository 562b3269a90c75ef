#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityShopItem.h"
#include "net/models/EntityUserPrivate.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// The store products with the spending counters.
class ResponseShopList : public WireModel<ResponseShopList> {
 public:
  std::shared_ptr<EntityUserPrivate> user_private;
  std::int32_t shop_usage = 0;  // money spent
  std::optional<std::int32_t> shop_usage_limit;  // null when there is no limit
  std::int32_t owned_pay_coin = 0;
  std::int32_t owned_pay_coin_limit = 0;
  std::int32_t item_count = 0;
  std::optional<std::vector<std::shared_ptr<EntityShopItem>>> items;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("user_private", &ResponseShopList::user_private),
        platform::Field("shop_usage", &ResponseShopList::shop_usage),
        platform::Field("shop_usage_limit", &ResponseShopList::shop_usage_limit),
        platform::Field("owned_pay_coin", &ResponseShopList::owned_pay_coin),
        platform::Field("owned_pay_coin_limit", &ResponseShopList::owned_pay_coin_limit),
        platform::Field("item_count", &ResponseShopList::item_count),
        platform::Field("items", &ResponseShopList::items));
  }
};

}  // namespace Ostrel::Network::Models
