/*
 * Reads the push credential and the per-environment ids from a deployment settings section and
 * looks the ids up by environment. Load fetches the section and FromJson checks it: a malformed
 * environment list rejects the whole, while a missing or non-string text becomes an empty string.
 * The lookups take the first matching entry, so a later duplicate has no effect.
 */
#include "app/push/PushServiceSettings.h"

#include "app/DeploymentSettings.h"

namespace app {
namespace {

const AppEnvironmentInfo* Find(const std::vector<AppEnvironmentInfo>& entries, AppEnvironment environment) {
  for (const auto& entry : entries)
    if (entry.environment == environment) return &entry;
  return nullptr;
}

std::string TextOf(const nlohmann::json& object, const char* name) {
  auto it = object.find(name);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::string PushServiceSettings::GetApplicationId(AppEnvironment environment) const {
  const auto* entry = Find(environments, environment);
  return entry ? entry->info.applicationId : std::string();
}

std::string PushServiceSettings::GetSenderId(AppEnvironment environment) const {
  const auto* entry = Find(environments, environment);
  return entry ? entry->info.senderId : std::string();
}

std::optional<PushServiceSettings> PushServiceSettings::Load() {
  auto section = DeploymentSettings::Section(AssetPath);
  if (!section) return std::nullopt;
  return FromJson(*section);
}

std::optional<PushServiceSettings> PushServiceSettings::FromJson(const nlohmann::json& object) {
  if (!object.is_object()) return std::nullopt;
  PushServiceSettings settings;
  settings.credentialId = TextOf(object, "credentialId");
  auto list = object.find("environments");
  // Without a list the two default entries stay, with empty ids; an empty list instead leaves no
  // entry. Lookups give empty strings either way.
  if (list == object.end()) return settings;
  if (!list->is_array()) return std::nullopt;
  settings.environments.clear();
  for (const auto& item : *list) {
    if (!item.is_object()) return std::nullopt;
    auto env = item.find("environment");
    if (env == item.end() || !env->is_number_integer()) return std::nullopt;
    // Read as 64 bits so the check sees the full number: 4294967297 cut to 32 bits would be 1 and
    // pass as ReleaseJP.
    const auto value = env->get<std::int64_t>();
    if (value != 0 && value != 1) return std::nullopt;
    AppEnvironmentInfo entry;
    entry.environment = static_cast<AppEnvironment>(value);
    // A missing info, or one that is no object, keeps the entry with empty ids.
    if (auto info = item.find("info"); info != item.end() && info->is_object()) {
      entry.info.applicationId = TextOf(*info, "applicationId");
      entry.info.senderId = TextOf(*info, "senderId");
    }
    settings.environments.push_back(std::move(entry));
  }
  return settings;
}

}  // namespace app
