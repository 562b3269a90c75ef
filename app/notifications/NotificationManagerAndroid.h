#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace VyNotification {

// The Android side of the notification manager: the device's notification plug-in, reached
// through the platform's device services.
class NotificationManagerAndroid : public engine::Behaviour {
 public:
  static NotificationManagerAndroid* instance();

  void setLocalNotification(std::int32_t id, const std::string& title, const std::string& subTitle,
                            const std::string& message, std::int64_t unixtime, const std::string& ticketText,
                            const std::string& smallIcon, const std::string& largeIcon, const std::string& sound,
                            const std::string& vibrate, const std::string& lights);
  void cancelLocalNotification(std::int32_t id);
  // Withdraws the push notifications on show; Android only.
  void cancelGCMNotification();

  // Clears the state and starts RegisterCoroutine.
  void Register(const std::string& senderID);
  engine::Routine RegisterCoroutine(std::string senderID);

  // The registration id; none until a registration succeeded.
  std::optional<std::string> regID;
  bool isFinished = false;
  std::string errorMessage;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace VyNotification
