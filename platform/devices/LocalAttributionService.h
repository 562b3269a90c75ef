/*
 * Appends each start, event and pause change to its own list in call order and sends nothing on.
 */
#pragma once
#include <vector>

#include "platform/devices/IAttributionService.h"

namespace platform::devices {

// The stand-in SDK: records its configuration and every event.
class LocalAttributionService : public IAttributionService {
 public:
  void Start(const Config& config) override { starts_.push_back(config); }
  void TrackEvent(const Event& event) override { events_.push_back(event); }
  void OnApplicationPause(bool paused) override { pauses_.push_back(paused); }

  const std::vector<Config>& Starts() const { return starts_; }
  const std::vector<Event>& Events() const { return events_; }
  const std::vector<bool>& Pauses() const { return pauses_; }

 private:
  // Nothing here empties the lists; a fresh start needs a new object, such as the one a world
  // reset installs.
  std::vector<Config> starts_;
  std::vector<Event> events_;
  std::vector<bool> pauses_;
};

}  // namespace platform::devices
