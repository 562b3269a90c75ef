/*
 * Fits part meshes onto a weapon's skeleton instance and remembers one renderer for each of three
 * part kinds.
 */
#include "battle/resources/WeaponModel.h"

#include "foundation/transform/GUtility.h"
#include "foundation/rendering/SkinMesh.h"

namespace Battle {

void WeaponModel::AddMesh(const WeaponMeshData& meshData, SoulbrandPart part) {
  if (!_model) return;
  engine::SkinnedMeshRenderer* renderer = meshData.MakeMesh();
  if (!renderer) return;
  Utility::GUtility::SetParentZeroTransform(renderer->GetTransform(), _model->GetTransform());
  foundation::SkinMesh::ChangeBoneMesh({renderer}, _model->GetTransform());
  renderer->SetUpdateWhenOffscreen(true);
  switch (part) {
    case SoulbrandPart::Shield: meshShield_ = renderer; break;
    case SoulbrandPart::LongRange:
      meshLong_ = renderer;
      // Only the long-range part brings a muzzle, and this point is reached only once its mesh was
      // made.
      AddMuzzle(meshData);
      break;
    case SoulbrandPart::ShortRange: meshShort_ = renderer; break;
    default: break;
  }
}

// Stores the reference alone. Unlike AddMesh it neither parents the renderer nor changes its
// bones, so the caller must have done both.
void WeaponModel::SetPartMesh(SoulbrandPart part, engine::SkinnedMeshRenderer* renderer) {
  switch (part) {
    case SoulbrandPart::Shield: meshShield_ = renderer; break;
    case SoulbrandPart::LongRange: meshLong_ = renderer; break;
    case SoulbrandPart::ShortRange: meshShort_ = renderer; break;
    default: break;
  }
}

void WeaponModel::AddMuzzle(const WeaponMeshData& meshData) {
  if (_model) meshData.AttachMuzzle(_model->GetTransform());
}

}  // namespace Battle
