/*
 * Creates the named host object without starting the service, so none of the parameters is read.
 */
#include "app/tracking/TrackingDummuy.h"

#include "engine/SceneObject.h"
#include "platform/devices/IAttributionService.h"

namespace TrackingAds {

void TrackingDummuy::Initialize(const InitializeParameter& /*parameter*/) {
  engine::SceneObject::Create(platform::devices::IAttributionService::kHostObjectName);
}

}  // namespace TrackingAds
