#pragma once
#include <cstdint>
#include <string>

namespace platform::devices {

// One local notification as the device's notification plug-in takes it.
struct ScheduledNotification {
  std::int32_t id = 0;
  std::string title;
  std::string subtitle;
  std::string message;
  std::int64_t fireTimeUnixMilliseconds = 0;
  std::string tickerText;
  std::string smallIcon;
  std::string largeIcon;
  std::string sound;
  std::string vibrate;
  std::string lights;
};

// The device's local-notification and push-registration plug-in.
class INotificationDevice {
 public:
  virtual ~INotificationDevice() = default;

  // --- local notifications ----------------------------------------------------------------
  // Schedules (or replaces) the notification of that id.
  virtual void SendNotification(const ScheduledNotification& notification) = 0;
  virtual void CancelNotification(std::int32_t id) = 0;
  // Withdraws the push notifications on show.
  virtual void CancelPushNotifications() = 0;

  // --- push registration -------------------------------------------------------------------
  virtual void Register(const std::string& senderId) = 0;
  virtual bool IsRegistrationFinished() = 0;
  // Empty when the registration succeeded.
  virtual std::string RegistrationError() = 0;
  virtual std::string RegistrationId() = 0;

  // The application went to the background (true) or came back (false).
  virtual void OnApplicationPause(bool /*paused*/) {}
};

}  // namespace platform::devices
