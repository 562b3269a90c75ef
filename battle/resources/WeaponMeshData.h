#pragma once
#include <string>

#include "engine/SceneObject.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/ui/Texture.h"

namespace Battle {

// The loaded parts of one weapon part: its mesh asset and colour texture.
class WeaponMeshData {
 public:
  engine::Ref<engine::SceneObject> _meshParent;
  engine::Ref<engine::Texture> _texture;

  const std::string& meshID() const { return meshID_; }
  void SetMeshParent(engine::SceneObject* meshParent, std::string meshID) {
    _meshParent = meshParent;
    meshID_ = std::move(meshID);
  }
  void SetTexture(engine::Texture* texture) { _texture = texture; }
  // A copy of the asset's first skinned mesh with its own material; null without one.
  engine::SkinnedMeshRenderer* MakeMesh() const;
  void AttachMuzzle(engine::Transform* bone) const;

 private:
  std::string meshID_;
};

}  // namespace Battle
