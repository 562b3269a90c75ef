#pragma once

namespace app {

// Whether the start-up sequence has made the application ready. The start-up component
// installs itself through ServiceSlot while it exists.
class IStartupReadiness {
 public:
  virtual ~IStartupReadiness() = default;
  virtual bool IsStartupReady() const = 0;
};

}  // namespace app
