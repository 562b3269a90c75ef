#pragma once
#include "net/shop/PurchaseResultType.h"
#include "net/shop/PurchaseRetryType.h"

namespace OutGame {

// What the store purchase flow reads of a purchase's outcome.
class IPurchaseResult {
 public:
  virtual ~IPurchaseResult() = default;
  virtual PurchaseResultType GetResultType() const = 0;
  virtual PurchaseRetryType GetRetryType() const = 0;
};

}  // namespace OutGame
