#pragma once
#include <string>
#include <string_view>
#include <optional>
#include <vector>

namespace app {

// The build environment: what the client knows before it talks to any server. It is read once
// from the built-in JSON text resource "ApplicationEnvironmentRecipe" and kept for the process.
// Members carry the resource's key names.
class ApplicationEnvironment {
 public:
  static constexpr std::string_view RecipeAssetName = "ApplicationEnvironmentRecipe";

  // The game-server settings of the build (the "GameServer" object).
  class GameServerSetting {
   public:
    std::string Name;
    std::string ApiUrl;           // used until the version check supplies its own
    std::string ProtocolVersion;  // sent as proto_ver with every request
    std::string GMToolUrl;        // the administration tool; the debug page is "debug/" under it
    // Hosts besides ApiUrl's own that server-supplied addresses may name.
    std::vector<std::string> AllowedHosts;

    friend bool operator==(const GameServerSetting&, const GameServerSetting&) = default;
  };

  std::string BuildVersionName;
  std::string AppVersion;
  // Always present in a loaded environment; the resource must supply it.
  std::optional<GameServerSetting> GameServer;
  bool IsDevelopmentBuild = false;
  bool UseDevDebugDirective = false;
  bool UseProductionCertification = false;
  std::string LocalizationIdName;
  std::vector<std::string> ScriptCompilationDefines;

  friend bool operator==(const ApplicationEnvironment&, const ApplicationEnvironment&) = default;

  // The environment of this build, loaded on first use; null while the resource is missing or
  // unusable (each call then tries again). A world reset forgets it.
  static const ApplicationEnvironment* Instance();

  // Replaces the loaded environment until the next world reset (tests, tools).
  static void SetInstance(ApplicationEnvironment environment);

  // Loads the resource and reads it; empty when it is missing or unusable.
  static std::optional<ApplicationEnvironment> LoadAndAssembleSetting();

  // Reads the text of a build environment resource. Keys are matched by name and unknown keys
  // ignored; a missing key, null or a value of another JSON type leaves the default. Empty when
  // the text is not a JSON object or has no "GameServer" object.
  static std::optional<ApplicationEnvironment> FromJsonText(std::string_view text);

  // There is no built-in default environment: always null.
  static const ApplicationEnvironment* CreateAndSetDefault();

  // Copies every value of `rhs` (nothing happens when it is null). The server settings are
  // copied into this record's own settings, made when missing; a source without them leaves
  // this record without them too.
  void DeepCopyFrom(const ApplicationEnvironment* rhs);

  // The diagnostic listing of every value; written to standard output when asked.
  std::string DumpToConsole(bool useSystemConsole) const;
};

}  // namespace app
