#pragma once
// The kit's searches over a character's hierarchy and the active scene: by exact name (case
// ignored, optionally without an exporter's "prefix:"), by substring among skin bones and
// children, by a caller's regular expression, and by instance id. The hierarchy under an
// object includes the object; "active only" skips inactive objects and all below them.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "platform/text/RegexOptions.h"

namespace Corvel {

class SceneObjectUtil {
 public:
  enum class SearchOptions : std::int32_t { None = 0, IgnoreNamespace = 1 };

  template <class T>
  struct ItemDepthPair {
    T item;
    std::int32_t depth;
  };

  // Longer patterns are refused and longer names never match: a caller's expression cannot
  // run the matcher away.
  static constexpr std::size_t kMaxPatternLength = 256;
  static constexpr std::size_t kMaxNameLength = 256;

  // --- component acquisition ----------------------------------------------------------------
  // The object's T; a new one when it has none and `create` is set.
  template <class T>
  static T* AcquireComponent(engine::SceneObject* object, bool create);
  // Fills an empty reference with the object's T; whether it is set.
  template <class T>
  static bool AcquireComponent(engine::SceneObject* object, engine::Ref<T>& component);
  // Fills an empty reference with the first active T under the object, else (with `create`)
  // a new T on the object; whether it is set.
  template <class T>
  static bool AcquireComponentInChildren(engine::SceneObject* object, engine::Ref<T>& component, bool create);
  // Destroys the object's T components at once (at most 100) and adds a new one.
  template <class T>
  static T* RemoveAllOldAndAddNewComponent(engine::SceneObject* object);

  // --- by exact name ------------------------------------------------------------------------
  template <class T>
  static T* FindChildComponentByName(const engine::SceneObject* root, std::string_view name,
                                     SearchOptions options = SearchOptions::None);
  static engine::Transform* FindChildByName(const engine::SceneObject* root, std::string_view name,
                                            SearchOptions options = SearchOptions::None);
  template <class T>
  static std::vector<T*> FindChildComponentsByName(const engine::SceneObject* root, const std::vector<std::string>& names,
                                                   SearchOptions options = SearchOptions::None);
  static std::vector<engine::Transform*> FindChildrenByName(const engine::SceneObject* root,
                                                            const std::vector<std::string>& names,
                                                            SearchOptions options = SearchOptions::None);
  // Later objects of a shared name win.
  template <class T>
  static std::unordered_map<std::string, engine::Ref<T>> BuildNameToComponentMap(const engine::SceneObject* root,
                                                                                 bool includeInactive);

  // --- by substring (case ignored) ----------------------------------------------------------
  // The bones of every skinned mesh under root (inactive ones too), each once, in the order met.
  static std::vector<engine::Transform*> GetAllBones(const engine::SceneObject* root);
  static engine::Transform* FindBoneBySubstring(const engine::SceneObject* root, std::string_view substring);
  static engine::Transform* FindBoneByAnySubstring(const engine::SceneObject* root,
                                                   const std::vector<std::string>& substrings);
  static std::vector<engine::Transform*> FindAllBonesBySubstring(const engine::SceneObject* root,
                                                                 std::string_view substring);
  static void FindAllBonesBySubstring(const engine::SceneObject* root, std::string_view substring,
                                      std::vector<engine::Transform*>& list);
  static std::vector<engine::Transform*> FindAllBonesByAnySubstring(const engine::SceneObject* root,
                                                                    const std::vector<std::string>& substrings);
  static std::vector<engine::Transform*> FindAllChildrenBySubstring(const engine::SceneObject* root,
                                                                    std::string_view substring);
  static void FindAllChildrenBySubstring(const engine::SceneObject* root, std::string_view substring,
                                         std::vector<engine::Transform*>& list);
  static std::vector<engine::Transform*> FindAllChildrenByAnySubstring(const engine::SceneObject* root,
                                                                       const std::vector<std::string>& substrings);

  // --- by pattern or identity ---------------------------------------------------------------
  // Every T whose object's name the expression finds (ECMAScript syntax, partial matches
  // count). An invalid or too long expression finds nothing.
  template <class T>
  static std::vector<T*> FindChildComponentsByRegularExpression(const engine::SceneObject* root,
                                                                std::string_view pattern,
                                                                platform::text::RegexOptions regexOptions,
                                                                bool includeInactive);
  static engine::SceneObject* FindSceneObjectByInstanceID(std::int32_t instanceID);
  // Every transform of the active scene, inactive ones too, root by root.
  static std::vector<engine::Transform*> GetAllSceneTransforms();

  // --- names and ordering -------------------------------------------------------------------
  static std::string RemoveNamespaceFromName(std::string_view name);
  // 1 for a top-level object, 0 for null.
  static int GetTransformDepth(const engine::Transform* transform);
  template <class T>
  static std::vector<T*> SortComponentsByDepth(const std::vector<T*>& components);
  template <class T>
  static std::vector<T*> RemoveNulls(const std::vector<T*>& items);
  template <class T>
  static std::vector<T*> RemoveNulls(const std::vector<engine::Ref<T>>& items);

  // The form names are compared in by the exact-name searches.
  static std::string ComparableName(std::string_view name, SearchOptions options);
  static bool ContainsIgnoringCase(std::string_view name, std::string_view upperSubstring);
  // Whether the expression finds something in each of `names`; empty when it is refused.
  static std::vector<bool> MatchNames(std::string_view pattern, platform::text::RegexOptions options,
                                      const std::vector<std::string>& names);
};

// --- templates ---------------------------------------------------------------------------------

template <class T>
T* SceneObjectUtil::AcquireComponent(engine::SceneObject* object, bool create) {
  if (!engine::IsAlive(object)) return nullptr;
  if (T* found = object->GetComponent<T>()) return found;
  return create ? object->AddComponent<T>() : nullptr;
}

template <class T>
bool SceneObjectUtil::AcquireComponent(engine::SceneObject* object, engine::Ref<T>& component) {
  if (!component && engine::IsAlive(object)) component = object->GetComponent<T>();
  return static_cast<bool>(component);
}

template <class T>
bool SceneObjectUtil::AcquireComponentInChildren(engine::SceneObject* object, engine::Ref<T>& component, bool create) {
  if (!component && engine::IsAlive(object)) {
    component = object->GetComponentInChildren<T>(false);
    if (!component && create) component = object->AddComponent<T>();
  }
  return static_cast<bool>(component);
}

template <class T>
T* SceneObjectUtil::RemoveAllOldAndAddNewComponent(engine::SceneObject* object) {
  if (!engine::IsAlive(object)) return nullptr;
  for (int removed = 0; removed < 100; ++removed) {
    T* old = object->GetComponent<T>();
    if (!old) break;
    engine::DestroyImmediate(old);
  }
  return object->AddComponent<T>();
}

template <class T>
T* SceneObjectUtil::FindChildComponentByName(const engine::SceneObject* root, std::string_view name,
                                             SearchOptions options) {
  if (!engine::IsAlive(root)) return nullptr;
  const std::string wanted = ComparableName(name, options);
  for (T* component : root->GetComponentsInChildren<T>(false))
    if (ComparableName(component->Name(), options) == wanted) return component;
  return nullptr;
}

template <class T>
std::vector<T*> SceneObjectUtil::FindChildComponentsByName(const engine::SceneObject* root,
                                                           const std::vector<std::string>& names,
                                                           SearchOptions options) {
  std::vector<T*> found;
  if (!engine::IsAlive(root)) return found;
  std::vector<std::string> wanted;
  wanted.reserve(names.size());
  for (const std::string& name : names) wanted.push_back(ComparableName(name, options));
  for (T* component : root->GetComponentsInChildren<T>(false))
    if (std::find(wanted.begin(), wanted.end(), ComparableName(component->Name(), options)) != wanted.end())
      found.push_back(component);
  return found;
}

template <class T>
std::unordered_map<std::string, engine::Ref<T>> SceneObjectUtil::BuildNameToComponentMap(
    const engine::SceneObject* root, bool includeInactive) {
  std::unordered_map<std::string, engine::Ref<T>> map;
  if (!engine::IsAlive(root)) return map;
  for (T* component : root->GetComponentsInChildren<T>(includeInactive)) map[component->Name()] = component;
  return map;
}

template <class T>
std::vector<T*> SceneObjectUtil::FindChildComponentsByRegularExpression(const engine::SceneObject* root,
                                                                        std::string_view pattern,
                                                                        platform::text::RegexOptions regexOptions,
                                                                        bool includeInactive) {
  std::vector<T*> found;
  if (!engine::IsAlive(root)) return found;
  const std::vector<T*> candidates = root->GetComponentsInChildren<T>(includeInactive);
  std::vector<std::string> names;
  names.reserve(candidates.size());
  for (T* component : candidates) names.push_back(component->Name());
  const std::vector<bool> matches = MatchNames(pattern, regexOptions, names);
  for (std::size_t i = 0; i < matches.size(); ++i)
    if (matches[i]) found.push_back(candidates[i]);
  return found;
}

template <class T>
std::vector<T*> SceneObjectUtil::SortComponentsByDepth(const std::vector<T*>& components) {
  std::vector<ItemDepthPair<T*>> pairs;
  pairs.reserve(components.size());
  for (T* component : components)
    pairs.push_back({component, GetTransformDepth(engine::IsAlive(component) ? component->GetTransform() : nullptr)});
  std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.depth < b.depth; });
  std::vector<T*> sorted;
  sorted.reserve(pairs.size());
  for (const auto& pair : pairs) sorted.push_back(pair.item);
  return sorted;
}

template <class T>
std::vector<T*> SceneObjectUtil::RemoveNulls(const std::vector<T*>& items) {
  std::vector<T*> kept;
  for (T* item : items)
    if (engine::IsAlive(item)) kept.push_back(item);
  return kept;
}

template <class T>
std::vector<T*> SceneObjectUtil::RemoveNulls(const std::vector<engine::Ref<T>>& items) {
  std::vector<T*> kept;
  for (const engine::Ref<T>& item : items)
    if (T* live = item.Get()) kept.push_back(live);
  return kept;
}

}  // namespace Corvel
