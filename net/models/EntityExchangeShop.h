/*
 * Data record for the shop itself: its identity, its opening period and the state of its shelf
 * replacement. The goods are not held here; EntityExchangeShopObject pairs this record with its
 * shelves.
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

// One exchange shop.
class EntityExchangeShop : public WireModel<EntityExchangeShop> {
 public:
  std::int32_t id = 0;
  std::string name;
  bool replaceable_shelves_flg = false;  // the shelves can be replaced for paid currency
  // Absent is a legal value here, so code that counts down to this time needs a branch for it.
  std::optional<platform::DateTime> next_replace_shelves_at;
  // Optional so that no price (nullopt) stays distinct from a price of 0; reading it as a plain
  // number would lose that difference. The flag above is a separate field and does not guarantee a
  // value here.
  std::optional<std::int32_t> replace_shelves_coin;  // paid-currency price of a replacement
  std::optional<platform::DateTime> last_replace_shelves_at;
  std::optional<platform::DateTime> begin_at;
  std::optional<platform::DateTime> end_at;

  static constexpr auto Fields() {
    return ModelFields(
        platform::Field("id", &EntityExchangeShop::id),
        platform::Field("name", &EntityExchangeShop::name),
        platform::Field("replaceable_shelves_flg", &EntityExchangeShop::replaceable_shelves_flg),
        platform::Field("next_replace_shelves_at", &EntityExchangeShop::next_replace_shelves_at),
        platform::Field("replace_shelves_coin", &EntityExchangeShop::replace_shelves_coin),
        platform::Field("last_replace_shelves_at", &EntityExchangeShop::last_replace_shelves_at),
        platform::Field("begin_at", &EntityExchangeShop::begin_at),
        platform::Field("end_at", &EntityExchangeShop::end_at));
  }
};

}  // namespace Ostrel::Network::Models
