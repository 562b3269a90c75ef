/*
 * Simulates a device's notification schedule and push registration in memory. Sending and
 * cancelling change the schedule and are logged; returning from the background moves due entries
 * to the delivered list. Registration follows the script, whose poll count is read when Register
 * is called.
 */
#include "platform/devices/LocalNotificationDevice.h"

#include <algorithm>

#include "platform/DeviceClock.h"
#include "platform/TimeSpan.h"

namespace platform::devices {

// The log keeps repeated sends of one id, while the schedule holds just the latest.
void LocalNotificationDevice::SendNotification(const ScheduledNotification& notification) {
  sentLog_.push_back(notification);
  auto same = std::find_if(scheduled_.begin(), scheduled_.end(),
                           [&](const ScheduledNotification& n) { return n.id == notification.id; });
  if (same != scheduled_.end()) {
    *same = notification;
  } else {
    scheduled_.push_back(notification);
  }
}

void LocalNotificationDevice::CancelNotification(std::int32_t id) {
  cancelLog_.push_back(id);
  std::erase_if(scheduled_, [&](const ScheduledNotification& n) { return n.id == id; });
}

void LocalNotificationDevice::Register(const std::string& senderId) {
  registrations_.push_back(senderId);
  // Script the pending polls before this call; changing them later has no effect until the next
  // Register.
  pollsLeft_ = script_.pendingPolls;
}

bool LocalNotificationDevice::IsRegistrationFinished() {
  if (registrations_.empty()) return false;
  // With 2 pending polls the answers are false, false, then true.
  if (pollsLeft_ > 0) {
    --pollsLeft_;
    return false;
  }
  return true;
}

std::string LocalNotificationDevice::RegistrationError() { return script_.error; }

std::string LocalNotificationDevice::RegistrationId() { return script_.error.empty() ? script_.registrationId : ""; }

void LocalNotificationDevice::OnApplicationPause(bool paused) {
  if (paused) {
    inBackground_ = true;
    return;
  }
  // A resume without an earlier pause delivers nothing.
  if (!inBackground_) return;
  inBackground_ = false;
  // What fell due while away was shown by the system and is gone from the schedule.
  const std::int64_t nowMs = (DeviceClock::UtcNow() - DateTime::UnixEpoch()).Ticks() / TimeSpan::kTicksPerMillisecond;
  for (auto it = scheduled_.begin(); it != scheduled_.end();) {
    // An entry due exactly now counts as delivered.
    if (it->fireTimeUnixMilliseconds <= nowMs) {
      delivered_.push_back(*it);
      it = scheduled_.erase(it);
    } else {
      ++it;
    }
  }
}

// The schedule and script stay, but with no registrations left IsRegistrationFinished answers
// false until Register is called again.
void LocalNotificationDevice::ClearLogs() {
  sentLog_.clear();
  cancelLog_.clear();
  delivered_.clear();
  pushCancelCount_ = 0;
  registrations_.clear();
}

}  // namespace platform::devices
