#pragma once
#include <cstdint>
#include <string>

namespace platform::devices {

// A price as the store gives it: a decimal of `units` scaled down by 10^`scale`.
struct StoreDecimal {
  std::int64_t units = 0;
  std::int32_t scale = 0;
  double ToDouble() const;
};

// A purchased product as the platform store's purchase interface hands it over.
struct StoreProduct {
  std::string storeSpecificId;
  StoreDecimal localizedPrice;
  std::string isoCurrencyCode;
  std::string transactionId;
};

}  // namespace platform::devices
