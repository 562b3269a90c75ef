#pragma once
#include <optional>
#include <string>

#include "app/push/PushServiceSettings.h"
#include "engine/Behaviour.h"

namespace app {

// Starts the push-notification and analytics service once per process and passes tags and
// events to it. Lives on its own persistent scene object.
class PushServiceManager : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "PushServiceManager";

  // The registered manager; when there is none, a new persistent object carrying one.
  static PushServiceManager* Instance();

  // Ends once the start has finished (successfully or not).
  engine::Routine Initialize();
  bool IsInitialized() const { return initialized; }
  bool IsInitializedAndSuccess() const { return initialized && success; }

  // Only after a successful start, and only with a name and a value.
  void SetTag(const std::string& name, const std::string& value);
  // Only after a successful start and with a name; the value only when there is one.
  void TrackEvent(const std::string& name, const std::string& value = "");

  std::optional<PushServiceSettings> settings;
  bool initialized = false;
  bool success = false;

 protected:
  void Awake() override;
  void OnDestroy() override;
  engine::Routine StartAsync() override;
};

}  // namespace app
