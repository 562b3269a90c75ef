#pragma once
#include <cstdint>

namespace OutGame {

// The step of the store purchase flow to repeat.
enum class PurchaseRetryType : std::int32_t {
  Order = 0,
  Verify = 1,
  Purchase = 2,
};

}  // namespace OutGame
