#pragma once
#include <memory>

#include "engine/Behaviour.h"
#include "platform/devices/IAttributionService.h"
#include "platform/devices/IClipboard.h"
#include "platform/devices/INotificationDevice.h"
#include "platform/devices/IPushService.h"

namespace platform::devices {

class LocalAttributionService;
class LocalClipboard;
class LocalNotificationDevice;
class LocalPushService;

// The device services the game reaches: each the local stand-in until another is installed.
// A world reset puts fresh stand-ins back.
class DeviceServices {
 public:
  static INotificationDevice& Notifications();
  static IPushService& Push();
  static IAttributionService& Attribution();
  static IClipboard& Clipboard();

  static void Install(std::shared_ptr<INotificationDevice> device);
  static void Install(std::shared_ptr<IPushService> service);
  static void Install(std::shared_ptr<IAttributionService> service);
  static void Install(std::shared_ptr<IClipboard> clipboard);

  // The stand-ins, when they are the installed ones (tests read and script them).
  static LocalNotificationDevice* LocalNotifications();
  static LocalPushService* LocalPush();
  static LocalAttributionService* LocalAttribution();
  static LocalClipboard* LocalClipboardService();

  // Tells every service that the application went to the background or came back.
  static void ApplicationPaused(bool paused);
};

// Carries the application's pause and resume to the device services; the start-up object
// holds one.
class DeviceServicesBehaviour : public engine::Behaviour {
 protected:
  void OnApplicationPause(bool paused) override { DeviceServices::ApplicationPaused(paused); }
};

}  // namespace platform::devices
