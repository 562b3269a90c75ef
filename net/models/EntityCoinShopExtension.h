#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/EntityItemUnit.h"
#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// One extension purchase, offered ahead of the products of coin shop 1.
class EntityCoinShopExtension : public WireModel<EntityCoinShopExtension> {
 public:
  std::string name;
  std::shared_ptr<EntityItemUnit> consume_item;  // the price; the first one's is the cost of a paid stamina recovery
  std::int32_t add_current_value = 0;  // what one purchase adds
  std::int32_t current_value = 0;  // shown as the purchase count
  std::int32_t limit_value = 0;  // shown as the purchase limit
  bool executable_flg = false;  // false shows the offer as sold out

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("name", &EntityCoinShopExtension::name),
        platform::Field("consume_item", &EntityCoinShopExtension::consume_item),
        platform::Field("add_current_value", &EntityCoinShopExtension::add_current_value),
        platform::Field("current_value", &EntityCoinShopExtension::current_value),
        platform::Field("limit_value", &EntityCoinShopExtension::limit_value),
        platform::Field("executable_flg", &EntityCoinShopExtension::executable_flg));
  }
};

}  // namespace Ostrel::Network::Models
