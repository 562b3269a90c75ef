#pragma once
#include "app/tracking/ITrackingAds.h"

namespace TrackingAds {

// A tracker that reports nothing; it only makes the SDK's empty host object.
class TrackingDummuy : public ITrackingAds {
 public:
  void Initialize(const InitializeParameter& parameter) override;
  void SendEvent(const std::string&) override {}
  void SendPayment(const platform::devices::StoreProduct&) override {}
  void SendPayment(const std::string&, std::int32_t, double, const std::string&, const std::string&) override {}
  void Print(const std::string&) {}
};

}  // namespace TrackingAds
