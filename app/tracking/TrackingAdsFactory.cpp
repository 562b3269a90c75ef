/*
 * Keeps to one tracker per world by holding two flags and the pointer in one State, which the
 * reset hook replaces with a fresh one.
 */
#include "app/tracking/TrackingAdsFactory.h"

#include "app/tracking/TrackingAttribution.h"
#include "engine/World.h"

namespace TrackingAds {
namespace {

struct State {
  bool created = false;
  bool instanceRead = false;
  std::shared_ptr<ITrackingAds> instance;
};

State& S() {
  static State state;
  static engine::ResetHookRegistration reset([] { state = State{}; });
  return state;
}

}  // namespace

std::shared_ptr<ITrackingAds> TrackingAdsFactory::Create() {
  if (S().created) return nullptr;
  S().created = true;
  return std::make_shared<TrackingAttribution>();
}

bool TrackingAdsFactory::created() { return S().created; }

ITrackingAds* TrackingAds::instance() {
  State& s = S();
  // A null from Create is kept as well: if TrackingTarn::Initialize has taken the tracker first,
  // this gives null until a reset.
  if (!s.instanceRead) {
    s.instanceRead = true;
    s.instance = TrackingAdsFactory::Create();
  }
  return s.instance.get();
}

}  // namespace TrackingAds
