#pragma once
#include <cstdint>

namespace OutGame {

// Kind of a shop row of the lobby's shop lists.
enum class ShopType : std::int32_t {
  COIN = 2,
  EXCHANGE_ALL = 3,
};

}  // namespace OutGame
