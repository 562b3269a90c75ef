/*
 * Turns a JSON text resource into one cached environment record. Instance looks in the cache and
 * on a miss calls LoadAndAssembleSetting, which loads the asset and hands its text to
 * FromJsonText; the small Read helpers fill the fields there. SetInstance writes to the same
 * cache, so a record put there first keeps the resource from being read. DeepCopyFrom and
 * DumpToConsole work on a single record and do not touch the cache.
 */
#include "app/ApplicationEnvironment.h"

#include <iostream>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/TextAsset.h"
#include "engine/World.h"

namespace app {
namespace {

using Json = nlohmann::json;

struct Cache {
  std::optional<ApplicationEnvironment> environment;
};

// Both statics are built on the first call, so the cache exists before its hook is registered, and
// callers do not depend on the initialisation order of other source files. The lambda needs no
// capture because the cache is static.
Cache& TheCache() {
  static Cache cache;
  static engine::ResetHookRegistration reset([] { cache.environment.reset(); });
  return cache;
}

// The type test has to come before the read, because get<std::string>() throws on a JSON value
// that is not a string.
void ReadString(const Json& object, const char* key, std::string& out) {
  if (auto it = object.find(key); it != object.end() && it->is_string()) out = it->get<std::string>();
}

void ReadBool(const Json& object, const char* key, bool& out) {
  if (auto it = object.find(key); it != object.end() && it->is_boolean()) out = it->get<bool>();
}

// Only an array made entirely of strings counts as the defines.
void ReadStringArray(const Json& object, const char* key, std::vector<std::string>& out) {
  auto it = object.find(key);
  if (it == object.end() || !it->is_array()) return;
  // Items gather in a local list so that a bad one leaves `out` as it was: ["A", 1] changes
  // nothing, while [] replaces the old content with an empty list.
  std::vector<std::string> values;
  for (const Json& item : *it) {
    if (!item.is_string()) return;
    values.push_back(item.get<std::string>());
  }
  out = std::move(values);
}

std::string BoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

const ApplicationEnvironment* ApplicationEnvironment::Instance() {
  Cache& cache = TheCache();
  // A failed load stores nothing, so the next call loads and logs again. The returned pointer aims
  // into the cache: it must not be kept across a world reset, and SetInstance changes the record
  // behind it.
  if (!cache.environment) cache.environment = LoadAndAssembleSetting();
  return cache.environment ? &*cache.environment : nullptr;
}

void ApplicationEnvironment::SetInstance(ApplicationEnvironment environment) { TheCache().environment = std::move(environment); }

std::optional<ApplicationEnvironment> ApplicationEnvironment::LoadAndAssembleSetting() {
  engine::Ref<engine::TextAsset> asset = engine::Resources::Load<engine::TextAsset>(RecipeAssetName);
  if (!asset) {
    engine::Debug::LogError("build environment resource \"" + std::string(RecipeAssetName) + "\" is missing");
    return std::nullopt;
  }
  std::optional<ApplicationEnvironment> environment = FromJsonText(asset->Text());
  if (!environment)
    engine::Debug::LogError("build environment resource \"" + std::string(RecipeAssetName) +
                            "\" is not a JSON object with GameServer settings");
  return environment;
}

std::optional<ApplicationEnvironment> ApplicationEnvironment::FromJsonText(std::string_view text) {
  // The last argument turns parse exceptions off, so malformed text comes back as a discarded
  // value, which the next line tests.
  const Json document = Json::parse(text, nullptr, false);
  if (document.is_discarded() || !document.is_object()) return std::nullopt;
  auto server = document.find("GameServer");
  if (server == document.end() || !server->is_object()) return std::nullopt;

  ApplicationEnvironment environment;
  ReadString(document, "BuildVersionName", environment.BuildVersionName);
  ReadString(document, "AppVersion", environment.AppVersion);
  // The settings are created before their keys are read, so an empty "GameServer" object still
  // gives a usable record with empty server texts.
  GameServerSetting& setting = environment.GameServer.emplace();
  ReadString(*server, "Name", setting.Name);
  ReadString(*server, "ApiUrl", setting.ApiUrl);
  ReadString(*server, "ProtocolVersion", setting.ProtocolVersion);
  ReadString(*server, "GMToolUrl", setting.GMToolUrl);
  ReadStringArray(*server, "AllowedHosts", setting.AllowedHosts);
  ReadBool(document, "IsDevelopmentBuild", environment.IsDevelopmentBuild);
  ReadBool(document, "UseDevDebugDirective", environment.UseDevDebugDirective);
  ReadBool(document, "UseProductionCertification", environment.UseProductionCertification);
  ReadString(document, "LocalizationIdName", environment.LocalizationIdName);
  ReadStringArray(document, "ScriptCompilationDefines", environment.ScriptCompilationDefines);
  return environment;
}

const ApplicationEnvironment* ApplicationEnvironment::CreateAndSetDefault() { return nullptr; }

void ApplicationEnvironment::DeepCopyFrom(const ApplicationEnvironment* rhs) {
  // A copy onto itself has to stop here, because the assign at the end would otherwise receive
  // iterators into its own vector, which std::vector does not allow.
  if (!rhs || rhs == this) return;
  BuildVersionName = rhs->BuildVersionName;
  AppVersion = rhs->AppVersion;
  if (rhs->GameServer) {
    // Settings that already exist are overwritten member by member, so references to them stay
    // valid.
    GameServerSetting& setting = GameServer ? *GameServer : GameServer.emplace();
    setting.Name = rhs->GameServer->Name;
    setting.ApiUrl = rhs->GameServer->ApiUrl;
    setting.ProtocolVersion = rhs->GameServer->ProtocolVersion;
    setting.GMToolUrl = rhs->GameServer->GMToolUrl;
    setting.AllowedHosts = rhs->GameServer->AllowedHosts;
  } else {
    GameServer.reset();
  }
  IsDevelopmentBuild = rhs->IsDevelopmentBuild;
  UseDevDebugDirective = rhs->UseDevDebugDirective;
  UseProductionCertification = rhs->UseProductionCertification;
  LocalizationIdName = rhs->LocalizationIdName;
  ScriptCompilationDefines.assign(rhs->ScriptCompilationDefines.begin(), rhs->ScriptCompilationDefines.end());
}

std::string ApplicationEnvironment::DumpToConsole(bool useSystemConsole) const {
  // Stands in for absent server settings, so the listing keeps the same lines and shows empty
  // values for them.
  static const GameServerSetting kNoServer;
  const GameServerSetting& server = GameServer ? *GameServer : kNoServer;
  std::string defines;
  for (size_t i = 0; i < ScriptCompilationDefines.size(); ++i) {
    // The separator goes before each item except the first: "A" and "B" give "A;B", and an empty
    // list gives an empty text.
    if (i > 0) defines += ';';
    defines += ScriptCompilationDefines[i];
  }
  std::string text = "# ApplicationEnvironment: \n";
  auto line = [&text](std::string_view name, std::string_view value) {
    text += '-';
    text += name;
    text += ':';
    text += value;
    text += '\n';
  };
  line("BuildVersionName", BuildVersionName);
  line("AppVersion", AppVersion);
  line("GameServer.Name", server.Name);
  line("GameServer.ApiUrl", server.ApiUrl);
  line("GemeServer.ProtocolVersion", server.ProtocolVersion);
  line("GameServer.GMToolUrl", server.GMToolUrl);
  line("IsDevelopmentBuild", BoolText(IsDevelopmentBuild));
  line("UseDevDebugDirective", BoolText(UseDevDebugDirective));
  line("UseProductionCertification", BoolText(UseProductionCertification));
  line("LocalizationIdName", LocalizationIdName);
  line("ScriptCompilationDefines", defines);
  if (useSystemConsole) std::cout << text << std::flush;
  return text;
}

}  // namespace app
