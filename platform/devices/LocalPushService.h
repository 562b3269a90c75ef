/*
 * Stands in for the push service by storing the arguments of each call in lists, one list per kind
 * of call. The lists keep call order within a kind, but not the order between kinds. Only the
 * token request gives something back, and its answer can be set beforehand.
 */
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/devices/IPushService.h"

namespace platform::devices {

// The stand-in SDK: records every call; the device token is scripted.
class LocalPushService : public IPushService {
 public:
  // A missing value and an empty text compare as different, so tests can tell the two apart.
  struct TrackedEvent {
    std::string name;
    std::optional<std::string> value;
    friend bool operator==(const TrackedEvent&, const TrackedEvent&) = default;
  };

  void Start(const StartParameter& parameter) override { starts_.push_back(parameter); }
  // The sender id is recorded but does not affect the token returned.
  std::string RequestDeviceToken(const std::string& senderId) override {
    tokenRequests_.push_back(senderId);
    return token_;
  }
  // Setting the same name twice adds two entries; the later one does not replace the first.
  void SetTag(const std::string& name, const std::string& value) override { tags_.emplace_back(name, value); }
  void TrackEvent(const std::string& name, const std::optional<std::string>& value) override {
    events_.push_back({name, value});
  }
  void OnApplicationPause(bool paused) override { pauses_.push_back(paused); }

  // --- for tests ------------------------------------------------------------------------------
  const std::vector<StartParameter>& Starts() const { return starts_; }
  const std::vector<std::string>& TokenRequests() const { return tokenRequests_; }
  const std::vector<std::pair<std::string, std::string>>& Tags() const { return tags_; }
  const std::vector<TrackedEvent>& Events() const { return events_; }
  const std::vector<bool>& Pauses() const { return pauses_; }
  // Applies to later requests only; an empty text plays a device that got no token.
  void ScriptDeviceToken(std::string token) { token_ = std::move(token); }

 private:
  std::vector<StartParameter> starts_;
  std::vector<std::string> tokenRequests_;
  std::vector<std::pair<std::string, std::string>> tags_;
  std::vector<TrackedEvent> events_;
  std::vector<bool> pauses_;
  std::string token_ = "local-device-token";
};

}  // namespace platform::devices
