#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/devices/INotificationDevice.h"

namespace platform::devices {

// The stand-in plug-in: keeps what is scheduled, records every call and lets tests script the
// push registration. Notifications whose time passed while the application was away count as
// delivered when it comes back.
class LocalNotificationDevice : public INotificationDevice {
 public:
  struct RegistrationScript {
    // Polls of IsRegistrationFinished that still answer false.
    int pendingPolls = 0;
    std::string error;
    std::string registrationId = "local-registration-id";
  };

  void SendNotification(const ScheduledNotification& notification) override;
  void CancelNotification(std::int32_t id) override;
  void CancelPushNotifications() override { ++pushCancelCount_; }

  void Register(const std::string& senderId) override;
  bool IsRegistrationFinished() override;
  std::string RegistrationError() override;
  std::string RegistrationId() override;

  void OnApplicationPause(bool paused) override;

  // --- for tests ------------------------------------------------------------------------------
  // Pending notifications in scheduling order (a replaced id keeps its place).
  const std::vector<ScheduledNotification>& Scheduled() const { return scheduled_; }
  // Every SendNotification call, in order.
  const std::vector<ScheduledNotification>& SentLog() const { return sentLog_; }
  // Every CancelNotification id, in order.
  const std::vector<std::int32_t>& CancelLog() const { return cancelLog_; }
  int PushCancelCount() const { return pushCancelCount_; }
  const std::vector<ScheduledNotification>& Delivered() const { return delivered_; }
  bool InBackground() const { return inBackground_; }

  void ScriptRegistration(RegistrationScript script) { script_ = std::move(script); }
  // Sender ids of every Register call.
  const std::vector<std::string>& Registrations() const { return registrations_; }
  void ClearLogs();

 private:
  std::vector<ScheduledNotification> scheduled_;
  std::vector<ScheduledNotification> sentLog_;
  std::vector<std::int32_t> cancelLog_;
  std::vector<ScheduledNotification> delivered_;
  int pushCancelCount_ = 0;
  bool inBackground_ = false;

  RegistrationScript script_;
  std::vector<std::string> registrations_;
  int pollsLeft_ = 0;
};

}  // namespace platform::devices
