/*
 * Carries the settings a tracker is started with; the sandbox is the default.
 */
#pragma once
#include <string>

namespace TrackingAds {

struct InitializeParameter {
  std::string appToken;
  std::string eventPayment;
  bool isSandbox = true;
  bool verboseLog = false;
};

}  // namespace TrackingAds
