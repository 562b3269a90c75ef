/*
 * Carries one shop product as plain data: its texts, sale period, purchase counts, price and
 * goods. The price and the goods are nested item models held by pointer, and Fields() ties each
 * member to its wire name.
 */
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

// One product of a coin shop.
class EntityCoinShopItemObject : public WireModel<EntityCoinShopItemObject> {
 public:
  std::int32_t id = 0;
  std::string name;
  std::string icon_url;
  std::string description;
  // No value means no start was given; end_at is optional in the same way.
  std::optional<platform::DateTime> begin_at;
  std::optional<platform::DateTime> end_at;
  // Carried apart from the two counts below, and nothing in this class derives one from the other.
  bool buy_limit_flg = false;
  std::int32_t buy_count_current = 0;
  std::int32_t buy_count_limit = 0;
  // Null until filled, as is acquire_item, so check the pointer before reading an amount.
  std::shared_ptr<EntityItemUnit> consume_item;  // the price
  std::shared_ptr<EntityItemUnit> acquire_item;  // the goods
  // An absent list and an empty one are different states here, and the entries are pointers that
  // can be null.
  std::optional<std::vector<std::shared_ptr<EntityItemUnit>>> acquire_set_items;  // the goods of a set product

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("id", &EntityCoinShopItemObject::id),
        platform::Field("name", &EntityCoinShopItemObject::name),
        platform::Field("icon_url", &EntityCoinShopItemObject::icon_url),
        platform::Field("description", &EntityCoinShopItemObject::description),
        platform::Field("begin_at", &EntityCoinShopItemObject::begin_at),
        platform::Field("end_at", &EntityCoinShopItemObject::end_at),
        platform::Field("buy_limit_flg", &EntityCoinShopItemObject::buy_limit_flg),
        platform::Field("buy_count_current", &EntityCoinShopItemObject::buy_count_current),
        platform::Field("buy_count_limit", &EntityCoinShopItemObject::buy_count_limit),
        platform::Field("consume_item", &EntityCoinShopItemObject::consume_item),
        platform::Field("acquire_item", &EntityCoinShopItemObject::acquire_item),
        platform::Field("acquire_set_items", &EntityCoinShopItemObject::acquire_set_items));
  }
};

}  // namespace Ostrel::Network::Models
