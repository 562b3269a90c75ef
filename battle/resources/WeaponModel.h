/*
 * Holds the state of one assembled weapon, which the recipe creates and later calls extend. The
 * skeleton must be set before parts are added, because AddMesh and AddMuzzle do nothing without
 * it. The names are plain labels that no mesh call here reads or updates.
 */
#pragma once
#include <string>

#include "battle/resources/SoulbrandType.h"
#include "battle/resources/WeaponMeshData.h"
#include "engine/SceneObject.h"
#include "engine/rendering/SkinnedMeshRenderer.h"

namespace Battle {

// A built weapon: its skeleton instance, root, muzzle and part meshes.
class WeaponModel {
 public:
  engine::Ref<engine::SceneObject> _model;
  engine::Ref<engine::Transform> _jointRoot;
  // WeaponModelRecipe::Make sets this; a muzzle cloned by AddMuzzle is not recorded here.
  engine::Ref<engine::Transform> _muzzle;

  const std::string& shortName() const { return shortName_; }
  void SetShortName(std::string name) { shortName_ = std::move(name); }
  const std::string& longName() const { return longName_; }
  void SetLongName(std::string name) { longName_ = std::move(name); }
  const std::string& shieldName() const { return shieldName_; }
  void SetShieldName(std::string name) { shieldName_ = std::move(name); }
  engine::SkinnedMeshRenderer* meshShort() const { return meshShort_.Get(); }
  engine::SkinnedMeshRenderer* meshLong() const { return meshLong_.Get(); }
  engine::SkinnedMeshRenderer* meshShield() const { return meshShield_.Get(); }

  // A part without a loaded mesh adds nothing.
  void AddMesh(const WeaponMeshData& meshData, SoulbrandPart part);
  // AddMesh calls this for the long-range part, so call it directly only when the mesh came in
  // through SetPartMesh.
  void AddMuzzle(const WeaponMeshData& meshData);
  // Takes an already built part mesh.
  void SetPartMesh(SoulbrandPart part, engine::SkinnedMeshRenderer* renderer);

 private:
  std::string shortName_;
  std::string longName_;
  std::string shieldName_;
  engine::Ref<engine::SkinnedMeshRenderer> meshShort_;
  engine::Ref<engine::SkinnedMeshRenderer> meshLong_;
  engine::Ref<engine::SkinnedMeshRenderer> meshShield_;
};

}  // namespace Battle
