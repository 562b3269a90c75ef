/*
 * Builds an ActorModel from a template below two nested nodes: "ModelParent" carries the recipe's
 * scale and "ModelSet" holds the model. Make copies the template, applies the rename recipes,
 * gives the model a controller copy of its own and runs ActorModel::ModelInitialize. Head, weapon
 * and effect nodes are looked up by name only afterwards, so the configured names must be those
 * left after renaming.
 */
#include "battle/resources/ActorModelRecipe.h"

#include "battle/presentation/MeshRendererUtility.h"
#include "battle/presentation/ShadowModeManager.h"
#include "chara/lighting/SkinnedMeshCombiner.h"
#include "engine/Templates.h"
#include "engine/animation/AnimatorControllerCopy.h"
#include "foundation/transform/GUtility.h"

namespace Battle {

ENGINE_REGISTER_TYPE(ActorModelRecipe);
ENGINE_REGISTER_TYPE(PlayerModelRecipe);

namespace {

engine::Transform* Search(const ActorModel& model, const std::string& name) {
  engine::SceneObject* object = model.Model();
  return object ? Utility::GUtility::SearchTransform(object->GetTransform(), name, false) : nullptr;
}

}  // namespace

std::shared_ptr<ActorModel> ActorModelRecipe::Make(engine::Transform* parent,
                                                   engine::RuntimeAnimatorController* weaponUseAnicon) {
  // Checked before any node is created, so a recipe without a template leaves nothing in the
  // scene.
  if (!modelTemplate) return nullptr;
  engine::SceneObject* modelParent = engine::SceneObject::Create("ModelParent");
  modelParent->GetTransform()->SetParent(parent, true);
  modelParent->GetTransform()->SetLocalScale({scale, scale, scale});
  engine::SceneObject* modelSet = engine::SceneObject::Create("ModelSet");
  Utility::GUtility::SetParentZeroTransform(modelSet->GetTransform(), modelParent->GetTransform());
  if (ShadowModeManager* shadows = ShadowModeManager::Instance()) shadows->AddMeshShadow(modelParent->GetTransform());

  // Scaling the node does not change these numbers, so they are multiplied here: height 2 at scale
  // 1.5 becomes 3. Working on a copy keeps the recipe unscaled for the next Make.
  ModelBodyData scaled = bodyData;
  scaled.rangeRadius *= scale;
  scaled.height *= scale;

  engine::SceneObject* instance = engine::Instantiate(modelTemplate.Get());
  if (!instance) return nullptr;
  if (auto* combiner = instance->GetComponentInChildren<Chara::Lighting::SkinnedMeshCombiner>(true)) combiner->Execute();
  // Actors cast shadows and take none.
  MeshRendererUtility::Optimize(MeshRendererUtility::OptimizeType::CastShadowOnly, instance);
  instance->SetName(modelTemplate->Name());

  auto model = std::make_shared<ActorModel>(scaled, fixedPosition);
  // Only the Top slot is filled, so ModelInitialize takes its path without a bone object.
  model->SetSlot(ActorModel::ArrayIndex::Top, instance);
  BodyRenameProcess(*model);

  engine::RuntimeAnimatorController* source = weaponUseAnicon ? weaponUseAnicon : anicon.Get();
  engine::RuntimeAnimatorController* copy = nullptr;
  if (source) {
    // The model runs a copy, so the controller shared through the recipe or weapon settings is not
    // the one its animator uses. The model owns the copy, which keeps the raw pointer passed below
    // valid.
    std::shared_ptr<engine::RuntimeAnimatorController> owned = engine::CopyController(*source);
    copy = owned.get();
    model->ownedControllers.push_back(std::move(owned));
  }
  model->ModelInitialize(modelSet->GetTransform(), copy);
  MakeModelCommonProcess(*model);
  model->_effectBones = PickupEffectBones(instance);
  return model;
}

// Applied in list order, so a later recipe meets the names an earlier one left.
void ActorModelRecipe::BodyRenameProcess(ActorModel& model) const {
  for (const auto& recipe : renameRecipe) model.RenameProcess(recipe.Get());
}

void ActorModelRecipe::MakeModelCommonProcess(ActorModel& model) const {
  model._head = GetActorModelHead(model);
  model._modelWeaponAttach = GetActorModelWeaponAttach(model);
  model._head2DOffset = head2DOffset;
  model._body2DOffset = body2DOffset;
}

// Tries the configured name, then two fixed ones; null when none of the three is found.
engine::Transform* ActorModelRecipe::GetActorModelHead(const ActorModel& model) const {
  if (engine::Transform* head = Search(model, actorModelHeadName)) return head;
  if (engine::Transform* head = Search(model, "head")) return head;
  return Search(model, "joint_Neck");
}

engine::Transform* ActorModelRecipe::GetActorModelBody(const ActorModel& model) const {
  return Search(model, actorModelBodyName);
}

std::vector<engine::Ref<engine::Transform>> ActorModelRecipe::GetActorModelWeaponAttach(const ActorModel& model) const {
  std::vector<engine::Ref<engine::Transform>> attach;
  // A name not found still adds a null entry, keeping indices in step with the name list;
  // CreateMotionActor reads entry 0.
  for (const std::string& name : actorModelWeaponAttachName) attach.emplace_back(Search(model, name));
  return attach;
}

std::vector<engine::Ref<engine::Transform>> ActorModelRecipe::PickupEffectBones(engine::SceneObject* modelObject) const {
  std::vector<engine::Ref<engine::Transform>> bones;
  if (effectBoneNames.empty()) return bones;
  // One entry per name here too: "a", "", "b" gives three entries, with the middle one null.
  for (const std::string& name : effectBoneNames) {
    engine::Transform* found = (!name.empty() && modelObject)
                                   ? Utility::GUtility::SearchTransform(modelObject->GetTransform(), name, false)
                                   : nullptr;
    bones.emplace_back(found);
  }
  return bones;
}

}  // namespace Battle
