#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace app {

enum class AppEnvironment : std::int32_t { DevelopmentJP = 0, ReleaseJP = 1 };

struct AppInfo {
  std::string applicationId;
  std::string senderId;
};

struct AppEnvironmentInfo {
  AppEnvironment environment = AppEnvironment::DevelopmentJP;
  AppInfo info;
};

// The push service's credential and, per environment, the application and sender ids. They
// are configuration: the deployment settings' object named AssetPath, of this shape:
//   { "credentialId": "...", "environments": [ { "environment": 0,
//       "info": { "applicationId": "...", "senderId": "..." } }, ... ] }
// Never log them.
class PushServiceSettings {
 public:
  static constexpr const char* AssetPath = "PushServiceSettings";

  std::string credentialId;
  // One development and one release entry by default.
  std::vector<AppEnvironmentInfo> environments{{AppEnvironment::DevelopmentJP, {}}, {AppEnvironment::ReleaseJP, {}}};

  // The values of the first entry of that environment; empty when there is none.
  std::string GetApplicationId(AppEnvironment environment) const;
  std::string GetSenderId(AppEnvironment environment) const;
  const std::string& CreadentialId() const { return credentialId; }

  // The configured settings; none when they are missing or not of the shape above.
  static std::optional<PushServiceSettings> Load();
  static std::optional<PushServiceSettings> FromJson(const nlohmann::json& object);
};

}  // namespace app
