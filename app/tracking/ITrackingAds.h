#pragma once
#include <cstdint>
#include <string>

#include "app/tracking/InitializeParameter.h"
#include "platform/devices/StoreProduct.h"

namespace TrackingAds {

// The install and purchase attribution tracker.
class ITrackingAds {
 public:
  virtual ~ITrackingAds() = default;
  virtual void Initialize(const InitializeParameter& parameter) = 0;
  // Reports an event by its event token.
  virtual void SendEvent(const std::string& eventID) = 0;
  virtual void SendPayment(const platform::devices::StoreProduct& product) = 0;
  virtual void SendPayment(const std::string& productID, std::int32_t num, double unitPrice,
                           const std::string& currencyCode, const std::string& transactionID) = 0;
};

}  // namespace TrackingAds
