#pragma once
#include <string>
#include <vector>

#include "engine/Transform.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

namespace foundation {

// Re-binds skinned meshes to the bones of another skeleton, by bone name.
class SkinMesh {
 public:
  // Each bone becomes the first node under boneCurrent (itself included, depth first) whose name
  // contains the bone's name; a bone found nowhere stays. Added names are appended the same way,
  // an empty slot when found nowhere. Then each root bone is replaced alike.
  static void ChangeBoneMesh(const std::vector<engine::SkinnedMeshRenderer*>& meshOrder, engine::Transform* boneCurrent,
                             const std::vector<std::string>* addBoneNames = nullptr);
  // Walks the renderer's bones; outputs nothing.
  static void Print(const engine::SkinnedMeshRenderer* meshRenderer);
};

}  // namespace foundation
