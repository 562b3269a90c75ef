#include "platform/devices/DeviceServices.h"

#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"
#include "engine/World.h"
#include "platform/devices/LocalAttributionService.h"
#include "platform/devices/LocalClipboard.h"
#include "platform/devices/LocalNotificationDevice.h"
#include "platform/devices/LocalPushService.h"

namespace platform::devices {
namespace {

struct Installed {
  std::shared_ptr<INotificationDevice> notifications = std::make_shared<LocalNotificationDevice>();
  std::shared_ptr<IPushService> push = std::make_shared<LocalPushService>();
  std::shared_ptr<IAttributionService> attribution = std::make_shared<LocalAttributionService>();
  std::shared_ptr<IClipboard> clipboard = std::make_shared<LocalClipboard>();
};

// The reset hook is registered on the first call, after the set it overwrites has been built.
Installed& S() {
  static Installed installed;
  static engine::ResetHookRegistration reset([] { installed = Installed{}; });
  return installed;
}

}  // namespace

// The set owns the service, so do not keep this reference across an Install or a reset: the object
// may be destroyed then.
INotificationDevice& DeviceServices::Notifications() { return *S().notifications; }
IPushService& DeviceServices::Push() { return *S().push; }
IAttributionService& DeviceServices::Attribution() { return *S().attribution; }
IClipboard& DeviceServices::Clipboard() { return *S().clipboard; }

// A null pointer is ignored, which keeps each slot filled and lets the accessors dereference
// without a check.
void DeviceServices::Install(std::shared_ptr<INotificationDevice> device) {
  if (device) S().notifications = std::move(device);
}
void DeviceServices::Install(std::shared_ptr<IPushService> service) {
  if (service) S().push = std::move(service);
}
void DeviceServices::Install(std::shared_ptr<IAttributionService> service) {
  if (service) S().attribution = std::move(service);
}
void DeviceServices::Install(std::shared_ptr<IClipboard> clipboard) {
  if (clipboard) S().clipboard = std::move(clipboard);
}

// The cast gives null once a different kind of device has been installed, so callers must check
// the result.
LocalNotificationDevice* DeviceServices::LocalNotifications() {
  return dynamic_cast<LocalNotificationDevice*>(S().notifications.get());
}
LocalPushService* DeviceServices::LocalPush() { return dynamic_cast<LocalPushService*>(S().push.get()); }
LocalAttributionService* DeviceServices::LocalAttribution() {
  return dynamic_cast<LocalAttributionService*>(S().attribution.get());
}
LocalClipboard* DeviceServices::LocalClipboardService() { return dynamic_cast<LocalClipboard*>(S().clipboard.get()); }

// Services are told one after another in this fixed order, on the caller's thread.
void DeviceServices::ApplicationPaused(bool paused) {
  Installed& s = S();
  s.notifications->OnApplicationPause(paused);
  s.push->OnApplicationPause(paused);
  s.attribution->OnApplicationPause(paused);
  s.clipboard->OnApplicationPause(paused);
}

ENGINE_REGISTER_TYPE(DeviceServicesBehaviour);

}  // namespace platform::devices
