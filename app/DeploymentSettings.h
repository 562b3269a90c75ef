#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace app {

// Credentials, identifiers and addresses of the outside services (push, attribution, sign-in,
// the document host of the server's web pages). They are configuration kept out of the
// repository: a JSON file named by the environment variable below, one object per service.
// Without it, a development build reads the built-in resource of dummy values; any other build
// has none, and the services that need them stay off. Never log or show what it holds.
class DeploymentSettings {
 public:
  static constexpr const char* kPathVariable = "GAME_DEPLOYMENT_SETTINGS";
  static constexpr std::string_view kDevelopmentResource = "DevelopmentDeploymentSettings";

  // The named object of the settings; none when the settings or the object are missing.
  static std::optional<nlohmann::json> Section(std::string_view name);
  // A text member of a section; empty when missing or not a text.
  static std::string Text(std::string_view section, std::string_view member);

  // Replaces the settings until ClearOverride or a world reset (tests, tools).
  static void SetOverride(nlohmann::json document);
  static void ClearOverride();
};

}  // namespace app
