/*
 * Provides one persistent notification component and forwards its requests to the
 * NotificationManagerAndroid on the same scene object. Awake claims the single slot and adds that
 * component if needed; OnDestroy gives the slot back. Delays in seconds become absolute device
 * times on the way through. The token routine stores its result in `token` and then reports
 * through one of two events.
 */
#include "app/notifications/NotificationManager.h"

#include <algorithm>

#include "app/notifications/NotificationManagerAndroid.h"
#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"
#include "engine/World.h"
#include "platform/DeviceClock.h"
#include "platform/TimeSpan.h"

namespace VyNotification {
namespace {

engine::Ref<NotificationManager>& Slot() {
  static engine::Ref<NotificationManager> slot;
  static engine::ResetHookRegistration reset([] { slot.Reset(); });
  return slot;
}

}  // namespace

NotificationManager* NotificationManager::instance() {
  if (auto* registered = Slot().Get()) return registered;
  // Covers a call made before Awake has filled the slot, or after the holder has released it.
  return engine::FindObjectOfType<NotificationManager>();
}

void NotificationManager::Awake() {
  // A second instance removes itself before it changes the slot or adds a component, so the first
  // one stays registered.
  if (Slot() && Slot().Get() != this) {
    engine::DestroyImmediate(this);
    return;
  }
  Slot() = this;
  if (!GetSceneObject()->GetComponent<NotificationManagerAndroid>()) {
    GetSceneObject()->AddComponent<NotificationManagerAndroid>();
  }
  engine::DontDestroyOnLoad(GetSceneObject());
}

void NotificationManager::OnDestroy() {
  // The comparison matters for a rejected duplicate, whose destruction must not empty the slot of
  // the instance that remains.
  if (Slot().Get() == this) Slot().Reset();
}

NotificationManagerAndroid* NotificationManager::Android() const {
  return GetSceneObject() ? GetSceneObject()->GetComponent<NotificationManagerAndroid>() : nullptr;
}

engine::Routine NotificationManager::getDeviceToken() {
  // Dropping the old token first keeps a failed request from reporting an earlier token as a
  // success.
  token.reset();
  engine::Ref<NotificationManagerAndroid> android = Android();
  if (android) {
    co_await android->RegisterCoroutine(senderId);
    // Tested again after the wait, because the component may have been destroyed while the routine
    // was suspended.
    if (android) token = android->regID;
  }
  if (token) {
    OnGetDeviceTokenSuccess.Invoke(*token);
  } else {
    OnGetDeviceTokenFail.Invoke("error");
  }
  co_await engine::WaitForNextFrame{};
}

// Converts a delay to Unix time in milliseconds on the device's UTC clock, independent of the game
// clock's mode. For example, 60 seconds requested at 1,000,000 ms gives 1,060,000. The clamp
// precedes the multiplication to keep the tick count within 64 bits.
std::int64_t NotificationManager::FireTime(std::int64_t sec) {
  constexpr std::int64_t kLimit = platform::DateTime::kMaxTicks / platform::TimeSpan::kTicksPerSecond;
  const platform::DateTime fire = platform::DeviceClock::UtcNow().AddTicks(
      std::clamp(sec, -kLimit, kLimit) * platform::TimeSpan::kTicksPerSecond);
  return (fire - platform::DateTime::UnixEpoch()).Ticks() / platform::TimeSpan::kTicksPerMillisecond;
}

void NotificationManager::localNotification(std::int32_t id, const std::string& title, const std::string& message,
                                            std::int64_t sec) {
  localNotification(id, title, title, message, sec, "ticketText", "app_icon", "app_icon", "1", "1", "0");
}

void NotificationManager::localNotification(std::int32_t id, const std::string& title, const std::string& subtitle,
                                            const std::string& message, std::int64_t sec,
                                            const std::string& tickerText, const std::string& smallIcon,
                                            const std::string& largeIcon, const std::string& sound,
                                            const std::string& vibrate, const std::string& lights) {
  if (auto* android = Android()) {
    android->setLocalNotification(id, title, subtitle, message, FireTime(sec), tickerText, smallIcon, largeIcon, sound,
                                  vibrate, lights);
  }
}

void NotificationManager::cancelNotification(std::int32_t id) {
  if (auto* android = Android()) android->cancelLocalNotification(id);
}

void NotificationManager::clearNotifications() {
  // Reaches only the ids in idList; a notification scheduled under an unlisted id is passed over
  // by this loop.
  for (std::int32_t id : idList) cancelNotification(id);
  if (auto* android = Android()) android->cancelGCMNotification();
}

ENGINE_REGISTER_TYPE(NotificationManager);

}  // namespace VyNotification
