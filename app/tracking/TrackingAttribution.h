#pragma once
#include "app/tracking/ITrackingAds.h"

namespace TrackingAds {

// The tracker backed by the attribution service's SDK.
class TrackingAttribution : public ITrackingAds {
 public:
  void Initialize(const InitializeParameter& parameter) override;
  void SendEvent(const std::string& eventID) override;
  void SendPayment(const platform::devices::StoreProduct& product) override;
  // Revenue unitPrice in currencyCode with the transaction id; the product id and the count
  // are not sent.
  void SendPayment(const std::string& productID, std::int32_t num, double unitPrice, const std::string& currencyCode,
                   const std::string& transactionID) override;

  // The payment event token (configuration; never log it).
  std::string eventPayment;
};

}  // namespace TrackingAds
