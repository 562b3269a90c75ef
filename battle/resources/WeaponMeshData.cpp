/*
 * Clones a loaded weapon part for use in a scene: MakeMesh hands a mesh copy to the caller, and
 * AttachMuzzle hangs a muzzle copy on a skeleton.
 */
#include "battle/resources/WeaponMeshData.h"

#include "engine/Templates.h"
#include "foundation/transform/GUtility.h"

namespace Battle {

engine::SkinnedMeshRenderer* WeaponMeshData::MakeMesh() const {
  if (!_meshParent) return nullptr;
  auto* original = _meshParent->GetComponentInChildren<engine::SkinnedMeshRenderer>(true);
  if (!original) return nullptr;
  engine::SkinnedMeshRenderer* copy = engine::Instantiate(original);
  if (!copy) return nullptr;
  // The copy's own material, so a texture set here never reaches the shared one.
  engine::Material* material = copy->GetMaterial();
  if (material && _texture) material->SetTexture("_MainTex", _texture.Get());
  return copy;
}

void WeaponMeshData::AttachMuzzle(engine::Transform* bone) const {
  if (!_meshParent || !bone) return;
  engine::Transform* muzzle = Utility::GUtility::SearchTransform(_meshParent->GetTransform(), "muzzle", true);
  if (!muzzle || !muzzle->Parent()) return;
  // The mount is found by name: if the muzzle sits under "hand" in the asset, its copy goes under
  // the transform called "hand" below bone. Without a match nothing is cloned.
  engine::Transform* mount =
      Utility::GUtility::SearchTransform(bone, muzzle->Parent()->GetSceneObject()->Name(), true);
  if (!mount) return;
  engine::SceneObject* copy = engine::Instantiate(muzzle->GetSceneObject());
  if (copy) Utility::GUtility::SetParentZeroTransform(copy->GetTransform(), mount);
}

}  // namespace Battle
