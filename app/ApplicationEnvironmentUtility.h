#pragma once
#include <string>
#include <string_view>

#include "app/ApplicationEnvironment.h"

namespace app {

class ApplicationEnvironmentUtility {
 public:
  // The debug tool page: "debug/" resolved against the environment's GMToolUrl as a relative
  // reference (a base ending in "/" gets it appended, otherwise its last path segment is
  // replaced). Empty when the environment, its server settings or the tool address is missing
  // or empty, or when the address is not an absolute "scheme://authority..." URL.
  static std::string GetDebugToolUrl(const ApplicationEnvironment* appEnv);

  // Opening the debug tool is not offered by this client.
  static void OpenDebugToolUrl(const ApplicationEnvironment* appEnv, std::string_view userIdString);
};

}  // namespace app
