#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/notifications/LocalNotificationParam.h"
#include "foundation/behaviours/ComponentSingleton.h"

namespace Utility {

// The reminders the device shows while the game is in the background: kept as pending entries,
// handed to the device at every pause and withdrawn from it at every resume.
class LocalNotification : public foundation::ComponentSingleton<LocalNotification> {
 public:
  // The value is also the notification id given to the device.
  enum class NotificationType : std::int32_t { RECOVERY = 1, NOT_LOGIN = 2 };

  static constexpr const char* RECOVERY_TITLE = "s_notification_recovery_title";
  static constexpr const char* RECOVERY_MESSAGE = "s_notification_recovery_message";
  static constexpr const char* NOT_LOGIN_TITLE = "s_notification_not_login_title";
  static constexpr const char* NOT_LOGIN_MESSAGE = "s_notification_not_login_message";
  static constexpr std::int64_t NOT_LOGIN_TIME = 259'200;

  // The push registration's sender id: configuration (DeploymentSettings "LocalNotification",
  // "senderId"); empty when none is configured.
  static std::string LOCAL_SENDER_ID();

  // Does nothing: calling it brings the singleton into being.
  void Initialize() {}

  // Replaces the pending entry of `type` with one due `sec` seconds after the game clock's now.
  void SetNotification(NotificationType type, const std::string& title, const std::string& message, std::int64_t sec);
  // Drops the pending entry of `type`.
  void ClearNotification(NotificationType type);
  // Withdraws everything scheduled on the device; the pending entries stay.
  void ClearNotification();
  // Hands every pending entry due in one second or more to the device.
  void SendLocalNotification();

  void OnGetDeviceTokenSuccess(const std::string& /*token*/) {}
  void OnGetDeviceTokenFail(const std::string& /*error*/) {}

  // Pending entries, at most one per type, in the order first set.
  const std::vector<std::pair<NotificationType, LocalNotificationParam>>& notifications() const {
    return notifications_;
  }

 protected:
  void Start() override;
  void OnApplicationPause(bool paused) override;

 private:
  std::vector<std::pair<NotificationType, LocalNotificationParam>> notifications_;
};

}  // namespace Utility
