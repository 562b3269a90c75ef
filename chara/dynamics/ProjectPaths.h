#pragma once
// Where the kit keeps user data, preferences and screen captures on the device, and where
// character models and the shared game files lie in the project.
#include <string>
#include <string_view>
#include <vector>

namespace Corvel {

class ProjectPaths {
 public:
  static std::vector<std::string> GetTextureFilePatterns();
  // Joined, not normalised.
  static std::string GetGameSystemDirectory();
  static std::string GetGameSystemPath(std::string_view childPath);
  static std::string GetCharaModelDirectory();
  // Joined, not normalised.
  static std::string GetCharaModelSystemDirectory();
  static std::string GetCharaModelPath(std::string_view childPath);
  static std::string GetUserDataDirectory();
  static std::string GetUserDataPath(std::string_view childPath);
  static std::string GetUserPreferencesDirectory();
  static std::string GetUserPreferencesPath(std::string_view childPath);
  static std::string GetUserScreenshotDirectory();
  static std::string GetUserScreenshotPath(std::string_view childPath);
};

}  // namespace Corvel
