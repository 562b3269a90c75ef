#pragma once
#include <memory>

#include "app/tracking/ITrackingAds.h"

namespace TrackingAds {

class TrackingAdsFactory {
 public:
  // A new attribution tracker the first time; null on every later call (a world reset starts
  // over).
  static std::shared_ptr<ITrackingAds> Create();
  static bool created();
};

// The process's tracker, taken from the factory on first read.
class TrackingAds {
 public:
  static ITrackingAds* instance();
};

}  // namespace TrackingAds
