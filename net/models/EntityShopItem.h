#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// One store product of the paid-currency shop.
class EntityShopItem : public WireModel<EntityShopItem> {
 public:
  std::string product_id;
  std::string name;
  std::string icon_url;
  std::int32_t coin = 0;  // paid currency bought
  std::int32_t price = 0;  // price in the store's money

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("product_id", &EntityShopItem::product_id),
        platform::Field("name", &EntityShopItem::name),
        platform::Field("icon_url", &EntityShopItem::icon_url),
        platform::Field("coin", &EntityShopItem::coin),
        platform::Field("price", &EntityShopItem::price));
  }
};

}  // namespace Ostrel::Network::Models
