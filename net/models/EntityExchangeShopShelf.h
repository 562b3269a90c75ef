/*
 * Data record for an offer: which goods it gives, what an exchange costs and how often it has been
 * used against its limit.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/models/WireModel.h"
#include "platform/DateTime.h"

namespace Ostrel::Network::Models {

// One shelf (offer) of an exchange shop.
class EntityExchangeShopShelf : public WireModel<EntityExchangeShopShelf> {
 public:
  std::int32_t id = 0;
  // Read together with item_id: the type code tells which kind of item the id belongs to, so the
  // id alone is ambiguous.
  std::int32_t item_type = 0;  // MasterItemType code
  std::int32_t item_id = 0;
  // Both num and price are per exchange: with num 5 and price 20, three exchanges give 15 goods
  // for 60 currency.
  std::int32_t num = 0;  // goods per exchange
  std::int32_t price = 0;  // exchange currency per exchange
  bool buyable_flg = false;
  std::int32_t buy_count = 0;
  // Zero is also the initial value, so a 0 cannot be told apart from a limit that was never set.
  std::int32_t buy_count_limit = 0;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("id", &EntityExchangeShopShelf::id),
        platform::Field("item_type", &EntityExchangeShopShelf::item_type),
        platform::Field("item_id", &EntityExchangeShopShelf::item_id),
        platform::Field("num", &EntityExchangeShopShelf::num),
        platform::Field("price", &EntityExchangeShopShelf::price),
        platform::Field("buyable_flg", &EntityExchangeShopShelf::buyable_flg),
        platform::Field("buy_count", &EntityExchangeShopShelf::buy_count),
        platform::Field("buy_count_limit", &EntityExchangeShopShelf::buy_count_limit));
  }
};

}  // namespace Ostrel::Network::Models
