/*
 * Turns a store product into the single values that the long SendPayment takes, so that a tracker
 * can route its product overload through here.
 */
#pragma once
#include <string>

#include "app/tracking/ITrackingAds.h"
#include "platform/devices/StoreProduct.h"

namespace app {

// Reads a purchased product of the platform store.
class UtilForStorePurchase {
 public:
  static std::string GetProductID(const platform::devices::StoreProduct& product) { return product.storeSpecificId; }
  static double GetUnitPrice(const platform::devices::StoreProduct& product) { return product.localizedPrice.ToDouble(); }
  static std::string GetCurrencyCode(const platform::devices::StoreProduct& product) { return product.isoCurrencyCode; }
  static std::string GetTransactionID(const platform::devices::StoreProduct& product) { return product.transactionId; }

  // Calls the five-argument overload with a count of 1; calling the product overload here would
  // recurse through TrackingAttribution without end.
  static void CallSendPayment(TrackingAds::ITrackingAds& tracking, const platform::devices::StoreProduct& product) {
    tracking.SendPayment(GetProductID(product), 1, GetUnitPrice(product), GetCurrencyCode(product),
                         GetTransactionID(product));
  }
};

}  // namespace app
