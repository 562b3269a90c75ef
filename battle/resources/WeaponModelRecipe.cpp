/*
 * Builds a weapon from a skeleton plus the extra meshes that its mesh id selects. The template
 * overload of Make clones the skeleton and passes it to the overload that takes one. That one
 * moves renderers and a muzzle out of short-lived template instances, wraps the skeleton in a
 * WeaponModel and attaches it to the parent. When no settings match, the weapon is still made,
 * just without extra meshes.
 */
#include "battle/resources/WeaponModelRecipe.h"

#include "engine/Templates.h"
#include "foundation/transform/GUtility.h"
#include "foundation/rendering/SkinMesh.h"
#include "foundation/transform/TransformRenamer.h"

namespace Battle {

ENGINE_REGISTER_TYPE(WeaponModelRecipe);

const WeaponModelRecipe::MeshSettings* WeaponModelRecipe::ChooseMeshSettings(std::string_view meshID) const {
  const std::string_view id = meshID.empty() ? std::string_view(DEFAULT_MESH_ID) : meshID;
  // List order decides, not length: with settings "00" then "0012", the mesh id "001234" takes
  // "00". Put longer ids first.
  for (const MeshSettings& setting : _MESH_SETTINGS)
    if (id.starts_with(setting._MESH_ID)) return &setting;
  for (const MeshSettings& setting : _MESH_SETTINGS)
    if (setting._MESH_ID == DEFAULT_MESH_ID) return &setting;
  return nullptr;
}

std::shared_ptr<WeaponModel> WeaponModelRecipe::Make(engine::Transform* parent, std::string_view meshID) {
  if (!_WEAPON_TEMPLATE) return nullptr;
  return Make(parent, engine::Instantiate(_WEAPON_TEMPLATE.Get()), meshID);
}

std::shared_ptr<WeaponModel> WeaponModelRecipe::Make(engine::Transform* parent, engine::SceneObject* bone,
                                                     std::string_view meshID) {
  if (!bone) return nullptr;
  engine::Transform* boneTrans = bone->GetTransform();
  engine::Transform* jointRoot = Utility::GUtility::SearchTransform(boneTrans, "joint_Root", true);
  engine::Transform* muzzle = nullptr;
  if (const MeshSettings* setting = ChooseMeshSettings(meshID)) {
    for (const auto& meshTemplate : setting->_MESH_TEMPLATES) {
      if (!meshTemplate) continue;
      engine::SceneObject* instance = engine::Instantiate(meshTemplate.Get());
      if (!instance) continue;
      std::vector<engine::SkinnedMeshRenderer*> renderers =
          instance->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true);
      // Moving the renderers under the skeleton takes them out of the instance, so they outlive
      // the Destroy below.
      for (engine::SkinnedMeshRenderer* renderer : renderers)
        Utility::GUtility::SetParentZeroTransform(renderer->GetTransform(), boneTrans);
      if (!renderers.empty()) foundation::SkinMesh::ChangeBoneMesh(renderers, boneTrans);
      // The first muzzle found wins, and it needs a joint_Root to carry it. It is moved rather
      // than cloned, so this must also happen before the Destroy.
      if (!muzzle && jointRoot) {
        if (engine::Transform* found = Utility::GUtility::SearchTransform(instance->GetTransform(), "muzzle", true)) {
          Utility::GUtility::SetParentZeroTransform(found, jointRoot);
          muzzle = found;
        }
      }
      engine::Destroy(instance);
    }
  }
  auto weapon = std::make_shared<WeaponModel>();
  // The given skeleton itself becomes the model, not a copy of it.
  weapon->_model = bone;
  weapon->_jointRoot = jointRoot;
  weapon->_muzzle = muzzle;
  AttachWeapon(*weapon, parent);
  return weapon;
}

void WeaponModelRecipe::AttachWeapon(const WeaponModel& weapon, engine::Transform* attachTransform) {
  if (weapon._model) Utility::GUtility::SetParentZeroTransform(weapon._model->GetTransform(), attachTransform);
}

void WeaponModelRecipe::RenameSolo(const Utility::TransformRenameRecipe* renameRecipe,
                                   const std::vector<engine::SceneObject*>& objects) {
  if (!renameRecipe) return;
  for (engine::SceneObject* object : objects) {
    if (object) Utility::TransformRenamer::Rename(object, {engine::Ref<engine::Transform>(object->GetTransform())}, {}, renameRecipe);
  }
}

}  // namespace Battle
