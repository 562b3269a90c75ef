#pragma once
#include <string>
#include <string_view>

namespace Ostrel::Network::Api {

// The developer calls (test presents, ranking points, a forced time-out) change server state
// no player should reach, so a release build refuses them before anything is sent.
class DevelopmentOnly {
 public:
  // True only when the build environment is loaded and marks a development build.
  static bool Allowed();
  // The failure a refused call ends with.
  static std::string Refusal(std::string_view path);
};

}  // namespace Ostrel::Network::Api
