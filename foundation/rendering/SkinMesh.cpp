/*
 * Swaps the bones of skinned meshes for nodes of another skeleton, found by name. One pass over
 * the renderers rebuilds the bone lists and a second replaces the root bones; both share one
 * finder and its cache.
 */
#include "foundation/rendering/SkinMesh.h"

#include <unordered_map>

#include "foundation/transform/GUtility.h"

namespace foundation {
namespace {

class BoneFinder {
 public:
  explicit BoneFinder(engine::Transform* root) : root_(root) {}
  // Null when no node's name contains the name; only found nodes are cached.
  engine::Transform* Find(const std::string& name) {
    auto it = cache_.find(name);
    // A cached node may have been destroyed since; its reference then tests false and the name is
    // searched again.
    if (it != cache_.end() && it->second) return it->second.Get();
    engine::Transform* found = root_ ? Utility::GUtility::SearchTransform(root_, name, false) : nullptr;
    if (found) cache_[name] = found;
    return found;
  }

 private:
  engine::Transform* root_;
  std::unordered_map<std::string, engine::Ref<engine::Transform>> cache_;
};

}  // namespace

void SkinMesh::ChangeBoneMesh(const std::vector<engine::SkinnedMeshRenderer*>& meshOrder, engine::Transform* boneCurrent,
                              const std::vector<std::string>* addBoneNames) {
  // Without a skeleton root nothing is found: bones and root bones stay, and added names give
  // empty slots.
  BoneFinder finder(boneCurrent);
  for (engine::SkinnedMeshRenderer* renderer : meshOrder) {
    if (!engine::IsAlive(renderer)) continue;
    std::vector<engine::Transform*> bones = renderer->Bones();
    std::vector<engine::Transform*> rebound;
    rebound.reserve(bones.size() + (addBoneNames ? addBoneNames->size() : 0));
    for (engine::Transform* bone : bones) {
      engine::Transform* found = bone ? finder.Find(bone->Name()) : nullptr;
      // Every old slot yields exactly one new slot, a null one included, because skin weights
      // refer to bones by their index.
      rebound.push_back(found ? found : bone);
    }
    // Pushed even when null, to keep the added names in step with their slots: behind 20 bones the
    // third name sits at index 22.
    if (addBoneNames)
      for (const std::string& name : *addBoneNames) rebound.push_back(finder.Find(name));
    renderer->SetBones(rebound);
  }
  for (engine::SkinnedMeshRenderer* renderer : meshOrder) {
    if (!engine::IsAlive(renderer)) continue;
    if (engine::Transform* root = renderer->RootBone())
      if (engine::Transform* found = finder.Find(root->Name())) renderer->SetRootBone(found);
  }
}

void SkinMesh::Print(const engine::SkinnedMeshRenderer* meshRenderer) {
  if (!engine::IsAlive(meshRenderer)) return;
  for (engine::Transform* bone : meshRenderer->Bones()) (void)bone;
}

}  // namespace foundation
