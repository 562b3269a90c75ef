#pragma once
#include <cstdint>

namespace OutGame {

// Outcome of a store purchase as the purchase flow acts on it.
enum class PurchaseResultType : std::int32_t {
  Success = 0,
  Processing = 1,
  Failed = 2,
  Retry = 3,
  Refresh = 4,
};

}  // namespace OutGame
