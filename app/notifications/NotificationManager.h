#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace VyNotification {

class NotificationManagerAndroid;

// Schedules and withdraws the device's local notifications and asks for a push device token.
// One per process: a second one destroys itself when it wakes.
class NotificationManager : public engine::Behaviour {
 public:
  using DeviceTokenEvent = engine::Event<std::string>;

  // The registered manager, else one found in the loaded scenes, else null.
  static NotificationManager* instance();

  void addId(std::int32_t id) { idList.push_back(id); }
  engine::Routine getDeviceToken();

  void localNotification(std::int32_t id, const std::string& title, const std::string& message, std::int64_t sec);
  void localNotification(std::int32_t id, const std::string& title, const std::string& subtitle,
                         const std::string& message, std::int64_t sec, const std::string& tickerText,
                         const std::string& smallIcon, const std::string& largeIcon, const std::string& sound,
                         const std::string& vibrate, const std::string& lights);
  void cancelNotification(std::int32_t id);
  // Withdraws every id of idList in order, then the push notifications.
  void clearNotifications();

  // The fire time of a notification `sec` seconds from the device's now, in milliseconds since
  // 1970-01-01 00:00 UTC.
  static std::int64_t FireTime(std::int64_t sec);

  // The last registration's device token; none before.
  std::optional<std::string> token;
  std::string senderId;
  DeviceTokenEvent OnGetDeviceTokenSuccess;
  DeviceTokenEvent OnGetDeviceTokenFail;
  std::vector<std::int32_t> idList;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  NotificationManagerAndroid* Android() const;
};

}  // namespace VyNotification
