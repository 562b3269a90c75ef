/*
 * Connects the game's moments to the tracker and reads the tokens from the settings. Initialize
 * has to succeed first: until it stores a tracker, the send calls do nothing. The tracker lives in
 * a static slot that a world reset empties, which allows a new start.
 */
#include "app/tracking/TrackingTarn.h"

#include "app/ApplicationEnvironment.h"
#include "app/DeploymentSettings.h"
#include "app/tracking/TrackingAdsFactory.h"
#include "engine/Debug.h"
#include "engine/World.h"

namespace app {
namespace {

constexpr const char* kSection = "Attribution";

std::shared_ptr<TrackingAds::ITrackingAds>& Tracker() {
  static std::shared_ptr<TrackingAds::ITrackingAds> tracker;
  static engine::ResetHookRegistration reset([] { tracker.reset(); });
  return tracker;
}

}  // namespace

std::string TrackingTarn::appToken() { return DeploymentSettings::Text(kSection, "appToken"); }
std::string TrackingTarn::eventPayment() { return DeploymentSettings::Text(kSection, "eventPayment"); }
std::string TrackingTarn::eventTutorial() { return DeploymentSettings::Text(kSection, "eventTutorial"); }
TrackingAds::ITrackingAds* TrackingTarn::trackingAds() { return Tracker().get(); }

void TrackingTarn::Initialize() {
  if (Tracker()) return;
  const std::string token = appToken();
  // Tested before the factory is asked, because Create gives its tracker only once and a start
  // without a token would use it up.
  if (token.empty()) {
    engine::Debug::LogWarning("attribution: no application token is configured; tracking stays off");
    return;
  }
  auto tracker = TrackingAds::TrackingAdsFactory::Create();
  if (!tracker) return;
  const ApplicationEnvironment* env = ApplicationEnvironment::Instance();
  // A missing environment counts as not production, so the tracker starts in the sandbox.
  const bool production = env && env->UseProductionCertification;
  tracker->Initialize({token, eventPayment(), !production, false});
  Tracker() = std::move(tracker);
}

void TrackingTarn::SendFinishTutorial() {
  if (auto* tracker = trackingAds()) tracker->SendEvent(eventTutorial());
}

void TrackingTarn::SendPayment(const platform::devices::StoreProduct& product) {
  if (auto* tracker = trackingAds()) tracker->SendPayment(product);
}

}  // namespace app
