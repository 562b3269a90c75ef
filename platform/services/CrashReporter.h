#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/Behaviour.h"

namespace platform {

// The crash reporter stand-in: it keeps what the game hands it (extra data, breadcrumbs)
// so that tests and diagnostics can read it; nothing leaves the machine.
class CrashReporter {
 public:
  static void SetCustomData(const std::string& key, const std::string& value);
  static const std::map<std::string, std::string>& CustomData();
  static void LeaveBreadcrumb(const std::string& text);
  static const std::vector<std::string>& Breadcrumbs();
  static bool IsAttached();
};

// Attached to the start-up object; marks the reporter as attached for the process.
class CrashReporterBehaviour : public engine::Behaviour {
 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace platform
