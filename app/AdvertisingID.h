#pragma once
#include <optional>
#include <string>

namespace app {

// The device advertising identifier as the start-up received it, which the login sends: empty
// until it arrives and when tracking is off. A world reset forgets it.
class AdvertisingID {
 public:
  static std::optional<std::string> value;
};

}  // namespace app
