/*
 * Keeps pending reminders while the game runs and passes them to the notification manager when it
 * is paused. Start finds or creates that manager, attaches the token handlers and begins the token
 * request. A pause renews the login reminder and schedules the entries still ahead; a resume
 * clears the device side but keeps the pending list, so the next pause can schedule it again.
 */
#include "app/notifications/LocalNotification.h"

#include <algorithm>

#include "app/DeploymentSettings.h"
#include "app/TimeManager.h"
#include "app/notifications/NotificationManager.h"
#include "app/text/ID2Text.h"
#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"
#include "platform/TimeSpan.h"

namespace Utility {
namespace {

// Clamped to the date range, so an absurd delay cannot overflow.
std::int64_t SecondsToTicks(std::int64_t sec) {
  constexpr std::int64_t kLimit = platform::DateTime::kMaxTicks / platform::TimeSpan::kTicksPerSecond;
  // The limit applies to the seconds, before the multiplication, because the product is what could
  // overflow 64 bits.
  return std::clamp(sec, -kLimit, kLimit) * platform::TimeSpan::kTicksPerSecond;
}

}  // namespace

std::string LocalNotification::LOCAL_SENDER_ID() {
  return app::DeploymentSettings::Text("LocalNotification", "senderId");
}

void LocalNotification::Start() {
  VyNotification::NotificationManager* manager = engine::FindObjectOfType<VyNotification::NotificationManager>();
  if (!manager) {
    engine::SceneObject* object = engine::SceneObject::Create("VyNotification");
    manager = object->AddComponent<VyNotification::NotificationManager>();
  }
  if (!manager) return;
  // Must be set before getDeviceToken runs, since that routine passes it to the registration.
  manager->senderId = LOCAL_SENDER_ID();
  manager->addId(static_cast<std::int32_t>(NotificationType::RECOVERY));
  manager->addId(static_cast<std::int32_t>(NotificationType::NOT_LOGIN));
  // The handlers test this reference at each call, because the manager persists across scene loads
  // and may outlive this component.
  engine::Ref<LocalNotification> self = this;
  manager->OnGetDeviceTokenSuccess += [self](std::string token) {
    if (self) self->OnGetDeviceTokenSuccess(token);
  };
  manager->OnGetDeviceTokenFail += [self](std::string error) {
    if (self) self->OnGetDeviceTokenFail(error);
  };
  // Started after both handlers are attached, so that an answer arriving without a wait still
  // reaches them.
  manager->StartRoutine(manager->getDeviceToken());
  // Withdraws reminders an earlier run may have left on the device. The manager cancels by its id
  // list, so the ids are added first.
  ClearNotification();
}

void LocalNotification::OnApplicationPause(bool paused) {
  if (!paused) {
    ClearNotification();
    return;
  }
  // Set anew at each pause, so the 259,200 seconds, or 3 days, count from the latest one.
  SetNotification(NotificationType::NOT_LOGIN, QoTextExtentions::ID2Text::ToText(NOT_LOGIN_TITLE), QoTextExtentions::ID2Text::ToText(NOT_LOGIN_MESSAGE),
                  NOT_LOGIN_TIME);
  SendLocalNotification();
}

void LocalNotification::SetNotification(NotificationType type, const std::string& title, const std::string& message,
                                        std::int64_t sec) {
  LocalNotificationParam param{title, message, app::TimeManager::Now().AddTicks(SecondsToTicks(sec))};
  auto same = std::find_if(notifications_.begin(), notifications_.end(), [&](const auto& e) { return e.first == type; });
  if (same != notifications_.end()) {
    same->second = std::move(param);
  } else {
    notifications_.emplace_back(type, std::move(param));
  }
}

void LocalNotification::ClearNotification(NotificationType type) {
  std::erase_if(notifications_, [&](const auto& e) { return e.first == type; });
}

void LocalNotification::ClearNotification() {
  if (auto* manager = VyNotification::NotificationManager::instance()) manager->clearNotifications();
}

void LocalNotification::SendLocalNotification() {
  auto* manager = VyNotification::NotificationManager::instance();
  if (!manager) return;
  const platform::DateTime now = app::TimeManager::Now();
  for (const auto& [type, param] : notifications_) {
    // Integer division keeps whole seconds: 1.9 s left gives 1 and is sent, 0.9 s gives 0 and is
    // skipped, as is an entry already past. Only this difference is passed on, because the due
    // time is on the game clock while the manager adds the delay to the device clock.
    const std::int64_t seconds = (param.time - now).Ticks() / platform::TimeSpan::kTicksPerSecond;
    if (seconds < 1) continue;
    manager->localNotification(static_cast<std::int32_t>(type), param.title, "", param.message, seconds, param.title,
                               "notification_icon", "", "1", "1", "0");
  }
}

ENGINE_REGISTER_TYPE(LocalNotification);

}  // namespace Utility
