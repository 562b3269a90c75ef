/*
 * Finds morph targets and their meshes by name and applies changes to them. CollectFrom fills
 * parallel lists of renderers, target names and target counts, and RebuildDictionaries derives the
 * name maps from the lists, so name lookups follow a new collection only after a rebuild. A failed
 * name lookup gives -1, which the index-based getters turn into a null renderer or a count of 0.
 */
#include "chara/animation/BlendShapeSet.h"

#include "engine/rendering/Renderer.h"
#include "platform/text/TextOps.h"

namespace Corvel {

engine::SkinnedMeshRenderer* BlendShapeSet::GetRenderer(int index) const {
  return index >= 0 && index < BaseObjectCount() ? blendShapeRenderers[static_cast<size_t>(index)].Get() : nullptr;
}

engine::SkinnedMeshRenderer* BlendShapeSet::GetRenderer(std::string_view name) const {
  return GetRenderer(GetBaseObjectIndex(name));
}

// Checks against the count list's own size, so a renderer without a recorded count has 0 targets.
int BlendShapeSet::GetTargetCount(int meshIndex) const {
  return meshIndex >= 0 && static_cast<size_t>(meshIndex) < blendShapeTargetCounts.size()
             ? blendShapeTargetCounts[static_cast<size_t>(meshIndex)]
             : 0;
}

int BlendShapeSet::GetBaseObjectIndex(std::string_view name) const { return FindObjectNameInMap(blendShapeRendererMap, name); }

// The mesh index is ignored: one target map serves all meshes.
int BlendShapeSet::GetTargetIndex(int, std::string_view name) const { return GetTargetIndex(name); }

int BlendShapeSet::GetTargetIndex(std::string_view name) const { return FindObjectNameInMap(blendShapeTargetMap, name); }

// Tries the name as given first, then compares it with namespaces ignored. The scan relies on the
// reduced keys standing in the same order as the entries; if several reduce to the same name, the
// first wins.
int BlendShapeSet::FindObjectNameInMap(const NameMap<int>& map, std::string_view name) {
  if (const int* exact = map.Find(name)) return *exact;
  const std::string wanted = SceneObjectUtil::ComparableName(name, SceneObjectUtil::SearchOptions::IgnoreNamespace);
  const std::vector<std::string>& reduced = map.ReducedKeys();
  for (size_t i = 0; i < reduced.size(); ++i)
    if (reduced[i] == wanted) return map.Entries()[i].second;
  return -1;
}

// The first mesh whose target list holds the name, ignoring case, decides the result; if a map
// lookup then fails, no further mesh is tried. A filled result can still carry a null renderer
// when the reference is empty.
std::optional<BlendShapeSet::RendererAndTargetIndex> BlendShapeSet::FindRendererAndIndexFromTargetName(
    std::string_view targetName) const {
  const std::string wanted = platform::text::ToLowerInvariant(targetName);
  for (const auto& [meshName, targets] : blendShapeNameMap.Entries()) {
    bool holds = false;
    for (const std::string& target : targets)
      if (platform::text::ToLowerInvariant(target) == wanted) {
        holds = true;
        break;
      }
    if (!holds) continue;
    const int* mesh = blendShapeRendererMap.Find(meshName);
    const int* target = blendShapeTargetMap.Find(targetName);
    if (!mesh || !target) return std::nullopt;
    return RendererAndTargetIndex{GetRenderer(*mesh), *target, GetTargetCount(*mesh)};
  }
  return std::nullopt;
}

void BlendShapeSet::RebuildDictionaries() {
  blendShapeRendererMap.Clear();
  blendShapeTargetMap.Clear();
  blendShapeNameMap.Clear();
  const size_t meshes = blendShapeRenderers.size();
  for (size_t i = 0; i < meshes; ++i) {
    const engine::SkinnedMeshRenderer* renderer = blendShapeRenderers[i].Get();
    // An empty reference still takes its place, under an empty name, so the stored indices stay
    // positions in the renderer list.
    blendShapeRendererMap.Set(renderer ? renderer->Name() : std::string(), static_cast<int>(i));
  }
  // Stops at the shorter list: with three renderers and two name records, the third mesh can be
  // found by name but adds no targets.
  for (size_t i = 0; i < meshes && i < blendShapeNames.size(); ++i) {
    const std::vector<std::string>& targets = blendShapeNames[i].targetNames;
    for (size_t t = 0; t < targets.size(); ++t) blendShapeTargetMap.Set(targets[t], static_cast<int>(t));
  }
  for (size_t i = 0; i < meshes && i < blendShapeNames.size(); ++i)
    blendShapeNameMap.Set(blendShapeNames[i].baseObjectName, blendShapeNames[i].targetNames);
}

void BlendShapeSet::ResetAllTargets() {
  for (int i = 0; i < BaseObjectCount(); ++i)
    if (engine::SkinnedMeshRenderer* renderer = GetRenderer(i))
      for (int t = 0; t < GetTargetCount(i); ++t) renderer->SetBlendShapeWeight(t, 0);
}

// Looks for objects named like the targets, not like the meshes that hold them, and disables the
// renderers found under the root.
void BlendShapeSet::HideTargetRenderers(const engine::SceneObject* root) const {
  for (const auto& [name, index] : blendShapeTargetMap.Entries())
    if (auto* renderer =
            SceneObjectUtil::FindChildComponentByName<engine::Renderer>(root, name, SceneObjectUtil::SearchOptions::IgnoreNamespace))
      renderer->SetEnabled(false);
}

void BlendShapeSet::DisableRenderersByName(const engine::SceneObject* root, const std::vector<std::string>& names) {
  for (const std::string& name : names)
    if (auto* renderer =
            SceneObjectUtil::FindChildComponentByName<engine::Renderer>(root, name, SceneObjectUtil::SearchOptions::IgnoreNamespace))
      renderer->SetEnabled(false);
}

// Cuts after the first colon and keeps it: "a:b:c" gives "a:", and a name without a colon gives an
// empty string.
std::string BlendShapeSet::GetNamespacePrefix(std::string_view name) {
  const size_t colon = name.find(':');
  return colon == std::string_view::npos ? std::string() : std::string(name.substr(0, colon + 1));
}

// Here the separator is the last dot, not a colon: "x.y.z" gives "z", and a name without a dot
// comes back whole.
std::string BlendShapeSet::RemoveNamespacesFromTargetName(std::string_view name) {
  const size_t dot = name.rfind('.');
  return std::string(dot == std::string_view::npos ? name : name.substr(dot + 1));
}

// The lists are emptied before the root is checked, so a dead root leaves an empty set. The name
// maps are not touched and hold the earlier indices until they are rebuilt.
void BlendShapeSet::CollectFrom(const engine::SceneObject* root) {
  blendShapeRenderers.clear();
  blendShapeNames.clear();
  blendShapeTargetCounts.clear();
  if (!engine::IsAlive(root)) return;
  for (engine::SkinnedMeshRenderer* renderer : root->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
    const engine::Mesh* mesh = renderer->SharedMesh();
    // Meshes without shapes are left out, so an index counts morphing meshes only: if the second
    // of three renderers has none, the third gets index 1.
    if (!mesh || mesh->BlendShapeCount() == 0) continue;
    BlendShapeNames names{renderer->Name(), {}};
    for (int t = 0; t < mesh->BlendShapeCount(); ++t) names.targetNames.push_back(mesh->GetBlendShapeName(t));
    // The three lists grow together, once per accepted mesh; adding to one alone would shift the
    // indices that tie them.
    blendShapeRenderers.emplace_back(renderer);
    blendShapeNames.push_back(std::move(names));
    blendShapeTargetCounts.push_back(mesh->BlendShapeCount());
  }
}

}  // namespace Corvel
