/*
 * Passes local notifications to the device's notification service and runs the push registration
 * as a routine. The registered instance sits in one shared slot: the first to wake takes it, and
 * destroying that one empties it. Register resets the result and starts RegisterCoroutine, which
 * polls the service once a frame and leaves its outcome in regID, errorMessage and isFinished for
 * a caller to read.
 */
#include "app/notifications/NotificationManagerAndroid.h"

#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"
#include "engine/World.h"
#include "platform/devices/DeviceServices.h"

namespace VyNotification {
namespace {

engine::Ref<NotificationManagerAndroid>& Slot() {
  static engine::Ref<NotificationManagerAndroid> slot;
  static engine::ResetHookRegistration reset([] { slot.Reset(); });
  return slot;
}

bool OnAndroid() { return engine::Application::Platform() == engine::RuntimePlatform::Android; }

}  // namespace

NotificationManagerAndroid* NotificationManagerAndroid::instance() { return Slot().Get(); }

void NotificationManagerAndroid::Awake() {
  if (!Slot()) Slot() = this;
}

void NotificationManagerAndroid::OnDestroy() {
  if (Slot().Get() == this) Slot().Reset();
}

void NotificationManagerAndroid::setLocalNotification(std::int32_t id, const std::string& title,
                                                      const std::string& subTitle, const std::string& message,
                                                      std::int64_t unixtime, const std::string& ticketText,
                                                      const std::string& smallIcon, const std::string& largeIcon,
                                                      const std::string& sound, const std::string& vibrate,
                                                      const std::string& lights) {
  platform::devices::ScheduledNotification n;
  n.id = id;
  n.title = title;
  n.subtitle = subTitle;
  n.message = message;
  // Milliseconds since 1970-01-01 UTC, not seconds: one minute after that moment is 60000.
  n.fireTimeUnixMilliseconds = unixtime;
  n.tickerText = ticketText;
  n.smallIcon = smallIcon;
  n.largeIcon = largeIcon;
  n.sound = sound;
  n.vibrate = vibrate;
  n.lights = lights;
  platform::devices::DeviceServices::Notifications().SendNotification(n);
}

void NotificationManagerAndroid::cancelLocalNotification(std::int32_t id) {
  platform::devices::DeviceServices::Notifications().CancelNotification(id);
}

void NotificationManagerAndroid::cancelGCMNotification() {
  if (OnAndroid()) platform::devices::DeviceServices::Notifications().CancelPushNotifications();
}

void NotificationManagerAndroid::Register(const std::string& senderID) {
  // Reset before the routine starts, so a caller polling isFinished can't take the end of an
  // earlier run for this one.
  isFinished = false;
  errorMessage.clear();
  StartRoutine(RegisterCoroutine(senderID));
}

// The sender id is taken by value so that the coroutine frame owns it, whatever becomes of the
// caller's string.
engine::Routine NotificationManagerAndroid::RegisterCoroutine(std::string senderID) {
  if (!OnAndroid()) {
    // Off Android this ends as finished with no error and no new regID, so isFinished alone
    // doesn't mean that an id came.
    isFinished = true;
    co_await engine::WaitForNextFrame{};
    co_return;
  }
  auto& device = platform::devices::DeviceServices::Notifications();
  device.Register(senderID);
  while (!device.IsRegistrationFinished()) co_await engine::WaitForNextFrame{};
  if (std::string error = device.RegistrationError(); !error.empty()) {
    errorMessage = std::move(error);
    isFinished = true;
    co_return;
  }
  // Stored before isFinished is set, so whoever sees the flag finds the id in place.
  regID = device.RegistrationId();
  isFinished = true;
  co_await engine::WaitForNextFrame{};
}

ENGINE_REGISTER_TYPE(NotificationManagerAndroid);

}  // namespace VyNotification
