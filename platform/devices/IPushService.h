#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace platform::devices {

// The push-notification and analytics service's SDK.
class IPushService {
 public:
  struct StartParameter {
    std::string applicationId;
    std::string credentialId;
    // The SDK's numbering: 1 development, 2 production.
    std::int32_t environment = 1;
    bool collectAdvertisingInfo = true;
  };

  virtual ~IPushService() = default;
  virtual void Start(const StartParameter& parameter) = 0;
  // Registers the device for pushes under the sender id; the device token, empty when none.
  virtual std::string RequestDeviceToken(const std::string& senderId) = 0;
  virtual void SetTag(const std::string& name, const std::string& value) = 0;
  virtual void TrackEvent(const std::string& name, const std::optional<std::string>& value) = 0;
  virtual void OnApplicationPause(bool /*paused*/) {}
};

}  // namespace platform::devices
