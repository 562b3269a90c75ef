/*
 * Aggregate record that joins the shop's own data, the list of its offers and the item they are
 * paid with, so that one object is enough to present a shop.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityExchangeShop.h"
#include "net/models/EntityExchangeShopShelf.h"
#include "net/models/EntityItemUnit.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// One exchange shop with its shelves and exchange currency.
class EntityExchangeShopObject : public WireModel<EntityExchangeShopObject> {
 public:
  // Null until set, as is consume_item, so check both before following them.
  std::shared_ptr<EntityExchangeShop> shop;
  // Nullopt means no list at all, while an empty vector is a shop with no offers.
  std::optional<std::vector<std::shared_ptr<EntityExchangeShopShelf>>> shelves;
  std::shared_ptr<EntityItemUnit> consume_item;  // the exchange currency of the shop

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("shop", &EntityExchangeShopObject::shop),
        platform::Field("shelves", &EntityExchangeShopObject::shelves),
        platform::Field("consume_item", &EntityExchangeShopObject::consume_item));
  }
};

}  // namespace Ostrel::Network::Models
