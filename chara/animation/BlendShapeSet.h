#pragma once
// The blend-shape meshes of one character model: the skinned meshes with blend shapes, their
// target names, and lookups from names to indices. A lookup tries the exact name in a hash map
// first; only on a miss does it compare names without a namespace prefix ("ns:") and without
// case, in the order the names were added.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "chara/animation/IMorphObjectMapper.h"
#include "chara/dynamics/SceneObjectUtil.h"
#include "engine/SceneObject.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

namespace Corvel {

class BlendShapeSet : public IMorphObjectMapper {
 public:
  struct BlendShapeNames {
    std::string baseObjectName;
    std::vector<std::string> targetNames;  // in the mesh's blend-shape order
  };
  struct RendererAndTargetIndex {
    engine::SkinnedMeshRenderer* rendererComponent = nullptr;
    int targetIndex = 0;
    int targetCount = 0;
  };

  // A map of names kept in insertion order (a later equal name replaces the value in place),
  // with the exact names hashed and the reduced ones ready for the fallback scan.
  template <class V>
  class NameMap {
   public:
    void Clear() {
      entries_.clear();
      reduced_.clear();
      index_.clear();
    }
    void Set(const std::string& name, V value);
    const V* Find(std::string_view name) const {
      auto it = index_.find(name);
      return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    const std::vector<std::pair<std::string, V>>& Entries() const { return entries_; }
    const std::vector<std::string>& ReducedKeys() const { return reduced_; }
    size_t Count() const { return entries_.size(); }

   private:
    struct Hash {
      using is_transparent = void;
      size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::vector<std::pair<std::string, V>> entries_;
    std::vector<std::string> reduced_;
    std::unordered_map<std::string, size_t, Hash, std::equal_to<>> index_;
  };

  int BaseObjectCount() const { return static_cast<int>(blendShapeRenderers.size()); }
  const NameMap<std::vector<std::string>>& BlendShapeNameMap() const { return blendShapeNameMap; }

  engine::SkinnedMeshRenderer* GetRenderer(int index) const;
  engine::SkinnedMeshRenderer* GetRenderer(std::string_view name) const;
  int GetTargetCount(int meshIndex) const;
  int GetBaseObjectIndex(std::string_view name) const override;
  // The mesh index is not used: target names are unique across the set.
  int GetTargetIndex(int meshIndex, std::string_view name) const override;
  int GetTargetIndex(std::string_view name) const;
  // Exactly, else without namespace and case in insertion order; -1 when nothing matches.
  static int FindObjectNameInMap(const NameMap<int>& map, std::string_view name);
  std::optional<RendererAndTargetIndex> FindRendererAndIndexFromTargetName(std::string_view targetName) const;

  void RebuildDictionaries();
  // Every weight of every mesh back to 0.
  void ResetAllTargets();
  // Disables the renderers under the root named like a target (case and namespace ignored).
  void HideTargetRenderers(const engine::SceneObject* root) const;
  static void DisableRenderersByName(const engine::SceneObject* root, const std::vector<std::string>& names);
  // "ns:" for "ns:name", empty without a ":".
  static std::string GetNamespacePrefix(std::string_view name);
  // The part after the last ".".
  static std::string RemoveNamespacesFromTargetName(std::string_view name);

  // Fills the authored arrays from the skinned meshes under the root (inactive ones too) whose
  // meshes have blend shapes: object names, the meshes' shape names and counts.
  void CollectFrom(const engine::SceneObject* root);

  std::vector<engine::Ref<engine::SkinnedMeshRenderer>> blendShapeRenderers;
  std::vector<BlendShapeNames> blendShapeNames;
  std::vector<int> blendShapeTargetCounts;
  NameMap<std::vector<std::string>> blendShapeNameMap;
  NameMap<int> blendShapeRendererMap;
  NameMap<int> blendShapeTargetMap;
};

template <class V>
void BlendShapeSet::NameMap<V>::Set(const std::string& name, V value) {
  if (auto it = index_.find(std::string_view(name)); it != index_.end()) {
    entries_[it->second].second = std::move(value);
    return;
  }
  index_.emplace(name, entries_.size());
  entries_.emplace_back(name, std::move(value));
  reduced_.push_back(SceneObjectUtil::ComparableName(name, SceneObjectUtil::SearchOptions::IgnoreNamespace));
}

}  // namespace Corvel
