/*
 * Keeps the project's tags and finds active objects by tag. Both searches ask IsDefined first, so
 * an undefined tag gives no value, while a defined one that no active object carries gives null or
 * an empty list.
 */
#include "engine/TagManager.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/detail/SceneObjectImpl.h"

namespace engine {
namespace {

constexpr std::array<std::string_view, 7> kBuiltin{"Untagged", "Respawn",   "Finish",        "EditorOnly",
                                                   "MainCamera", "Player", "GameController"};

std::vector<std::string>& ProjectTags() {
  static std::vector<std::string> tags;
  static ResetHookRegistration reset([] { tags.clear(); });
  return tags;
}

}  // namespace

bool TagManager::IsDefined(std::string_view tag) {
  if (std::find(kBuiltin.begin(), kBuiltin.end(), tag) != kBuiltin.end()) return true;
  const auto& tags = ProjectTags();
  return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

bool TagManager::AddTag(std::string tag) {
  // IsDefined looks through both lists, so adding "Player", or the same project tag twice, returns
  // false and the project's list stays free of duplicates.
  if (tag.empty() || IsDefined(tag)) return false;
  ProjectTags().push_back(std::move(tag));
  return true;
}

std::optional<SceneObject*> TagManager::FindWithTag(std::string_view tag) {
  if (!IsDefined(tag)) return std::nullopt;
  return SceneObject::FindWithTag(tag);
}

std::optional<std::vector<SceneObject*>> TagManager::FindObjectsWithTag(std::string_view tag) {
  if (!IsDefined(tag)) return std::nullopt;
  std::vector<SceneObject*> found;
  // Roots are walked in turn, each depth first, which sets the order of the result.
  for (SceneObject* root : detail::LoadedRootObjects())
    root->ForEachInSubtree([&](SceneObject& o) { if (o.CompareTag(tag)) found.push_back(&o); }, false);
  return found;
}

}  // namespace engine
