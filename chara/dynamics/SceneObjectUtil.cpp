/*
 * Searches an object's hierarchy, the skin bones under it or the scenes, and holds the name,
 * pattern and depth helpers that the header's templates call. Exact-name searches pass both sides
 * through ComparableName; substring searches upper-case the wanted text once and test names with
 * ContainsIgnoringCase. Bone searches draw on GetAllBones, child searches on ActiveTransforms, so
 * only the former reach the bones of inactive meshes. Nothing is cached: a call walks the
 * hierarchy afresh, and a root that is not alive yields an empty or null result.
 */
#include "chara/dynamics/SceneObjectUtil.h"

#include <regex>
#include <unordered_set>

#include "engine/Scene.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "platform/text/TextOps.h"

namespace Corvel {
namespace {

using platform::text::ToUpperInvariant;

std::vector<engine::Transform*> ActiveTransforms(const engine::SceneObject* root) {
  if (!engine::IsAlive(root)) return {};
  return root->GetComponentsInChildren<engine::Transform>(false);
}

}  // namespace

// Lower-cases first, then cuts the prefix if asked: "Rig:Hips" becomes "hips" with IgnoreNamespace
// and "rig:hips" without. Both the wanted and the found name must go through here with the same
// options, or they will not compare equal.
std::string SceneObjectUtil::ComparableName(std::string_view name, SearchOptions options) {
  std::string lowered = platform::text::ToLowerInvariant(name);
  return options == SearchOptions::IgnoreNamespace ? RemoveNamespaceFromName(lowered) : lowered;
}

// Only `name` is converted here. The caller must pass the substring already upper-cased, since one
// holding lower-case letters can never match. An empty substring matches every name.
bool SceneObjectUtil::ContainsIgnoringCase(std::string_view name, std::string_view upperSubstring) {
  return ToUpperInvariant(name).find(upperSubstring) != std::string::npos;
}

engine::Transform* SceneObjectUtil::FindChildByName(const engine::SceneObject* root, std::string_view name,
                                                    SearchOptions options) {
  return FindChildComponentByName<engine::Transform>(root, name, options);
}

// Results come in hierarchy order, not in the order of `names`, and a name listed twice does not
// repeat its transform.
std::vector<engine::Transform*> SceneObjectUtil::FindChildrenByName(const engine::SceneObject* root,
                                                                    const std::vector<std::string>& names,
                                                                    SearchOptions options) {
  return FindChildComponentsByName<engine::Transform>(root, names, options);
}

std::vector<engine::Transform*> SceneObjectUtil::GetAllBones(const engine::SceneObject* root) {
  std::vector<engine::Transform*> bones;
  if (!engine::IsAlive(root)) return bones;
  // Meshes of one character often share bones; the set drops repeats while the vector keeps the
  // order of first meeting.
  std::unordered_set<engine::Transform*> seen;
  for (engine::SkinnedMeshRenderer* renderer : root->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
    for (engine::Transform* bone : renderer->Bones())
      if (bone && seen.insert(bone).second) bones.push_back(bone);
  return bones;
}

engine::Transform* SceneObjectUtil::FindBoneBySubstring(const engine::SceneObject* root, std::string_view substring) {
  const std::string upper = ToUpperInvariant(substring);
  for (engine::Transform* bone : GetAllBones(root))
    if (ContainsIgnoringCase(bone->Name(), upper)) return bone;
  return nullptr;
}

// The order of `substrings` is a priority: a bone matching the first one wins over a bone met
// earlier that matches only the second.
engine::Transform* SceneObjectUtil::FindBoneByAnySubstring(const engine::SceneObject* root,
                                                           const std::vector<std::string>& substrings) {
  for (const std::string& substring : substrings)
    if (engine::Transform* bone = FindBoneBySubstring(root, substring)) return bone;
  return nullptr;
}

std::vector<engine::Transform*> SceneObjectUtil::FindAllBonesBySubstring(const engine::SceneObject* root,
                                                                         std::string_view substring) {
  std::vector<engine::Transform*> list;
  FindAllBonesBySubstring(root, substring, list);
  return list;
}

// Appends to `list` without clearing it, which lets FindAllBonesByAnySubstring gather several
// searches in one list.
void SceneObjectUtil::FindAllBonesBySubstring(const engine::SceneObject* root, std::string_view substring,
                                              std::vector<engine::Transform*>& list) {
  const std::string upper = ToUpperInvariant(substring);
  for (engine::Transform* bone : GetAllBones(root))
    if (ContainsIgnoringCase(bone->Name(), upper)) list.push_back(bone);
}

// Results are grouped by substring and not made unique: with "hair" and "front", a bone named
// "Hair_Front" is listed twice.
std::vector<engine::Transform*> SceneObjectUtil::FindAllBonesByAnySubstring(const engine::SceneObject* root,
                                                                            const std::vector<std::string>& substrings) {
  std::vector<engine::Transform*> list;
  for (const std::string& substring : substrings) FindAllBonesBySubstring(root, substring, list);
  return list;
}

std::vector<engine::Transform*> SceneObjectUtil::FindAllChildrenBySubstring(const engine::SceneObject* root,
                                                                            std::string_view substring) {
  std::vector<engine::Transform*> list;
  FindAllChildrenBySubstring(root, substring, list);
  return list;
}

// Appends like its bone counterpart, but tests active transforms under the root, the root's own
// included, whether or not a mesh uses them.
void SceneObjectUtil::FindAllChildrenBySubstring(const engine::SceneObject* root, std::string_view substring,
                                                 std::vector<engine::Transform*>& list) {
  const std::string upper = ToUpperInvariant(substring);
  for (engine::Transform* child : ActiveTransforms(root))
    if (ContainsIgnoringCase(child->Name(), upper)) list.push_back(child);
}

std::vector<engine::Transform*> SceneObjectUtil::FindAllChildrenByAnySubstring(
    const engine::SceneObject* root, const std::vector<std::string>& substrings) {
  std::vector<engine::Transform*> list;
  for (const std::string& substring : substrings) FindAllChildrenBySubstring(root, substring, list);
  return list;
}

// Returns one flag per name even when the pattern is refused, because
// FindChildComponentsByRegularExpression uses a flag's index to pick the component.
std::vector<bool> SceneObjectUtil::MatchNames(std::string_view pattern, platform::text::RegexOptions options,
                                              const std::vector<std::string>& names) {
  std::vector<bool> matches(names.size(), false);
  if (pattern.size() > kMaxPatternLength) return matches;
  try {
    auto flags = std::regex::ECMAScript;
    if (platform::text::HasFlags(options, platform::text::RegexOptions::IgnoreCase)) flags |= std::regex::icase;
    if (platform::text::HasFlags(options, platform::text::RegexOptions::Multiline)) flags |= std::regex::multiline;
#if defined(__GLIBCXX__)
    // The automaton matcher: time grows with pattern times name, never exponentially.
    flags |= std::regex_constants::__polynomial;
#endif
    // Compiled once for all names. An invalid pattern throws here, as does one with
    // back-references under the polynomial matcher, and the handler turns that into no matches.
    const std::regex expression(pattern.begin(), pattern.end(), flags);
    for (std::size_t i = 0; i < names.size(); ++i)
      matches[i] = names[i].size() <= kMaxNameLength && std::regex_search(names[i], expression);
  } catch (const std::exception&) {
    // A fresh vector, so that flags set before a search threw are not returned as a partial
    // result.
    return std::vector<bool>(names.size(), false);
  }
  return matches;
}

// Looks through all loaded scenes, unlike GetAllSceneTransforms, which takes the active one only.
engine::SceneObject* SceneObjectUtil::FindSceneObjectByInstanceID(std::int32_t instanceID) {
  for (engine::Scene* scene : engine::SceneManager::LoadedScenes()) {
    for (engine::SceneObject* root : scene->GetRootObjects()) {
      engine::SceneObject* found = nullptr;
      root->ForEachInSubtree(
          [&](engine::SceneObject& object) {
            // The callback cannot stop the walk, so `!found` keeps the first match while the rest
            // of this root's subtree is visited; later roots are skipped.
            if (!found && object.GetInstanceID() == instanceID) found = &object;
          },
          false);
      if (found) return found;
    }
  }
  return nullptr;
}

std::vector<engine::Transform*> SceneObjectUtil::GetAllSceneTransforms() {
  std::vector<engine::Transform*> transforms;
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  if (!scene) return transforms;
  for (engine::SceneObject* root : scene->GetRootObjects())
    root->ForEachInSubtree([&](engine::SceneObject& object) { transforms.push_back(object.GetTransform()); }, true);
  return transforms;
}

// Cuts after the last colon, so "a:b:Hips" gives "Hips", a name without a colon is returned whole,
// and "Rig:" gives an empty name.
std::string SceneObjectUtil::RemoveNamespaceFromName(std::string_view name) {
  const std::size_t colon = name.rfind(':');
  return std::string(colon == std::string_view::npos ? name : name.substr(colon + 1));
}

// Counts the transform itself and each ancestor: a bone under an armature under a top-level object
// has depth 3. SortComponentsByDepth relies on the 0 for null, which puts dead components first.
int SceneObjectUtil::GetTransformDepth(const engine::Transform* transform) {
  int depth = 0;
  for (const engine::Transform* t = transform; engine::IsAlive(t); t = t->Parent()) ++depth;
  return depth;
}

}  // namespace Corvel
