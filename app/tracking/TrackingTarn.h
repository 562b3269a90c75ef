#pragma once
#include <memory>
#include <string>

#include "app/tracking/ITrackingAds.h"

namespace app {

// The attribution front end the game calls. The application token and the event tokens are
// configuration (DeploymentSettings "Attribution": "appToken", "eventPayment",
// "eventTutorial"); never log them.
class TrackingTarn {
 public:
  static std::string appToken();
  static std::string eventPayment();
  static std::string eventTutorial();
  // Null until started.
  static TrackingAds::ITrackingAds* trackingAds();

  // Once per process: the factory's tracker, started in the sandbox unless the build uses the
  // production certificates. Without a configured application token nothing starts.
  static void Initialize();
  static void SendFinishTutorial();
  static void SendPayment(const platform::devices::StoreProduct& product);
};

}  // namespace app
