#pragma once
#include <functional>
#include <string>

namespace app {

// The platform's advertising-identifier request.
class IAdvertisingIdentifier {
 public:
  virtual ~IAdvertisingIdentifier() = default;
  using Answer = std::function<void(const std::string& id, bool trackingEnabled, const std::string& error)>;
  // Asks for the identifier; `answer` runs once when the platform delivers it (possibly at
  // once). False when the platform cannot deliver one: then `answer` never runs.
  virtual bool Request(Answer answer) = 0;
};

}  // namespace app
