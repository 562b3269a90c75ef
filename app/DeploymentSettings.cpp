/*
 * Finds the settings document and reads sections and texts out of it. Text goes through Section,
 * and Section through LoadDocument, which tries the override, then the file named by the
 * environment variable, then the resource of a development build. Nothing but the override is kept
 * in memory here, so a file is read and parsed again on each lookup.
 */
#include "app/DeploymentSettings.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "app/ApplicationEnvironment.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/TextAsset.h"
#include "engine/World.h"

namespace app {
namespace {

std::optional<nlohmann::json>& Override() {
  static std::optional<nlohmann::json> value;
  static engine::ResetHookRegistration reset([] { value.reset(); });
  return value;
}

std::optional<nlohmann::json> ParseObject(std::string_view text) {
  auto doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  return doc;
}

std::optional<nlohmann::json> LoadDocument() {
  if (Override()) return Override();
  // An empty variable counts as unset. A set one is final: if its file fails, the result is empty
  // and the development resource is not tried.
  if (const char* path = std::getenv(DeploymentSettings::kPathVariable); path && *path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    auto doc = in ? ParseObject(text.str()) : std::nullopt;
    // The path is not secret; the content is, and is never echoed.
    if (!doc) engine::Debug::LogError("deployment settings: the file is missing or not a JSON object");
    return doc;
  }
  const ApplicationEnvironment* env = ApplicationEnvironment::Instance();
  // A missing environment counts as a build that is not for development, so the dummy values stay
  // out of use.
  if (!env || !env->IsDevelopmentBuild) return std::nullopt;
  const auto asset = engine::Resources::Load<engine::TextAsset>(DeploymentSettings::kDevelopmentResource);
  if (!asset) return std::nullopt;
  return ParseObject(asset->Text());
}

}  // namespace

std::optional<nlohmann::json> DeploymentSettings::Section(std::string_view name) {
  auto doc = LoadDocument();
  if (!doc) return std::nullopt;
  auto it = doc->find(std::string(name));
  if (it == doc->end() || !it->is_object()) return std::nullopt;
  return *it;
}

std::string DeploymentSettings::Text(std::string_view section, std::string_view member) {
  auto object = Section(section);
  if (!object) return {};
  auto it = object->find(std::string(member));
  if (it == object->end() || !it->is_string()) return {};
  return it->get<std::string>();
}

// The document is stored without an object check. One that is not an object still hides the other
// sources, and lookups in it find nothing.
void DeploymentSettings::SetOverride(nlohmann::json document) { Override() = std::move(document); }
void DeploymentSettings::ClearOverride() { Override().reset(); }

}  // namespace app
