/*
 * Arranges instantiated model objects under a parent and records the nodes that other code
 * reaches. ModelInitialize finds the offset node and skeleton root, adds a parallel MOVE_OFFSET
 * chain, places the slots and finally makes the skeleton root follow that chain. A filled Bone
 * slot decides the layout: the top and bottom meshes are then moved onto that skeleton and their
 * objects dropped, and the bone object alone gets the controller. Without it, each filled slot
 * stays and gets the controller itself.
 */
#include "battle/resources/ActorModel.h"

#include "battle/flow/BattleConfig.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "foundation/transform/GUtility.h"
#include "foundation/rendering/SkinMesh.h"
#include "foundation/transform/TransformRenamer.h"

namespace Battle {
namespace {

// Reaches only the first animator found, inactive children included. A null controller is handed
// on as well.
void GiveController(engine::SceneObject* object, engine::RuntimeAnimatorController* anicon) {
  if (!object) return;
  if (auto* animator = object->GetComponentInChildren<engine::Animator>(true))
    animator->SetRuntimeAnimatorController(anicon);
}

// Without a battle configuration the built-in borders apply.
const BattleConfig& Config() {
  static const BattleConfig fallback;
  const BattleConfig* loaded = BattleConfig::Instance();
  return loaded ? *loaded : fallback;
}

}  // namespace

// A filled Bone slot wins whatever choiceBottom says. The result is null when the chosen slot is
// empty.
engine::SceneObject* ActorModel::Model(bool choiceBottom) const {
  if (engine::SceneObject* bone = Slot(ArrayIndex::Bone)) return bone;
  return Slot(choiceBottom ? ArrayIndex::Bottom : ArrayIndex::Top);
}

ActorSizeType ActorModel::heightSizeType() const {
  return static_cast<ActorSizeType>(BattleConfig::SizeClass(Config().BodyHeightBorder, _bodyData.height));
}

ActorSizeType ActorModel::radiusSizeType() const {
  return static_cast<ActorSizeType>(BattleConfig::SizeClass(Config().BodyRadiusBorder, _bodyData.rangeRadius));
}

// The order is Top, Bottom, Bone; RenameProcess relies on the first entry as its lead object.
std::vector<engine::SceneObject*> ActorModel::FilledSlots() const {
  std::vector<engine::SceneObject*> filled;
  for (const auto& slot : _models)
    if (slot) filled.push_back(slot.Get());
  return filled;
}

std::vector<std::string> ActorModel::ModelInitialize(engine::Transform* parent, engine::RuntimeAnimatorController* anicon,
                                                     std::vector<std::string> addBoneNames) {
  _modelParent = parent;
  // Each step feeds the next: the root is searched under the offset node, and the move chain needs
  // both.
  engine::SceneObject* model = Model();
  _charaOffset = model ? Utility::GUtility::SearchTransform(model->GetTransform(), CHARA_OFFSET_NAME, false) : nullptr;
  SearchRoot();
  MoveOffsetInitialize(addBoneNames);

  if (engine::SceneObject* bone = Slot(ArrayIndex::Bone)) {
    // The halves must hang under the parent before the search below, or their renderers would not
    // be found.
    for (engine::SceneObject* object : FilledSlots())
      Utility::GUtility::SetParentZeroTransform(object->GetTransform(), parent);
    std::vector<engine::SkinnedMeshRenderer*> renderers =
        parent ? parent->GetSceneObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)
               : std::vector<engine::SkinnedMeshRenderer*>{};
    Utility::GUtility::SetParentZeroTransform(bone->GetTransform(), parent);
    if (!renderers.empty()) {
      // The renderers leave the halves before those are destroyed below; otherwise they would go
      // with them.
      for (engine::SkinnedMeshRenderer* renderer : renderers)
        Utility::GUtility::SetParentZeroTransform(renderer->GetTransform(), bone->GetTransform());
      foundation::SkinMesh::ChangeBoneMesh(renderers, bone->GetTransform(), &addBoneNames);
    }
    GiveController(bone, anicon);
    for (ArrayIndex half : {ArrayIndex::Top, ArrayIndex::Bottom}) {
      if (engine::SceneObject* object = Slot(half)) {
        // Detached first, so the parent no longer holds the half whenever the destruction takes
        // effect.
        object->GetTransform()->SetParent(nullptr);
        engine::Destroy(object);
      }
      SetSlot(half, nullptr);
    }
  } else {
    // This search runs before the slots are placed under the parent, so it picks up renderers that
    // already hung there. When there are none, no meshes are rebound.
    if (parent) {
      std::vector<engine::SkinnedMeshRenderer*> renderers =
          parent->GetSceneObject()->GetComponentsInChildren<engine::SkinnedMeshRenderer>(true);
      if (engine::SceneObject* top = Slot(ArrayIndex::Top); top && !renderers.empty())
        foundation::SkinMesh::ChangeBoneMesh(renderers, top->GetTransform(), &addBoneNames);
    }
    for (engine::SceneObject* object : FilledSlots()) {
      Utility::GUtility::SetParentZeroTransform(object->GetTransform(), parent);
      GiveController(object, anicon);
    }
  }
  AttachMimic();
  return addBoneNames;
}

// Takes the first child of the offset node as the skeleton root. Without one the root is null, and
// both MoveOffsetInitialize and AttachMimic do nothing.
void ActorModel::SearchRoot() {
  _jointRoot = (_charaOffset && _charaOffset->ChildCount() > 0) ? _charaOffset->GetChild(0) : nullptr;
}

void ActorModel::MoveOffsetInitialize(std::vector<std::string>& addBoneNames) {
  // A template without an offset node or skeleton root cannot follow a move offset.
  if (!_charaOffset || !_jointRoot) return;
  engine::SceneObject* moveOffset = engine::SceneObject::Create(MOVE_OFFSET_NAME);
  _moveOffset = moveOffset->GetTransform();
  Utility::GUtility::SetParentZeroTransform(_moveOffset.Get(), _charaOffset->Parent());
  // The proxy takes the skeleton root's name, so the path below MOVE_OFFSET mirrors the one below
  // CHARA_OFFSET.
  engine::SceneObject* proxy = engine::SceneObject::Create(_jointRoot->GetSceneObject()->Name());
  _moveJointRoot = proxy->GetTransform();
  Utility::GUtility::SetParentZeroTransform(_moveJointRoot.Get(), _moveOffset.Get());
  addBoneNames.push_back(moveOffset->Name());
  addBoneNames.push_back(_jointRoot->GetSceneObject()->Name());
  // The real nodes start from the same zero pose as the new chain. The offset node's rotation and
  // both nodes' scales stay as they were.
  _charaOffset->SetLocalPosition(engine::Vector3::zero);
  _jointRoot->SetLocalPosition(engine::Vector3::zero);
  _jointRoot->SetLocalRotation(engine::Quaternion::identity);
}

// Makes the real skeleton root copy position, rotation and scale from the proxy, so moving
// MOVE_OFFSET's child moves the skeleton.
void ActorModel::AttachMimic() {
  if (!_moveJointRoot || !_jointRoot) return;
  auto* mimic = _jointRoot->GetSceneObject()->AddComponent<Utility::MimicTransform>();
  mimic->_target = _moveJointRoot.Get();
  mimic->_mimicPosition = Utility::XYZFlags::XYZ;
  mimic->_mimicRotation = true;
  mimic->_mimicScale = true;
  _mimic = mimic;
}

// Follows the layout rule of ModelInitialize. ownedControllers is not touched, so this call does
// not make the model an owner of the new controller.
void ActorModel::ReplaceAnimatorController(engine::RuntimeAnimatorController* anicon) {
  if (engine::SceneObject* bone = Slot(ArrayIndex::Bone)) {
    GiveController(bone, anicon);
    return;
  }
  for (engine::SceneObject* object : FilledSlots()) GiveController(object, anicon);
}

void ActorModel::RenameProcess(const Utility::TransformRenameRecipe* renameRecipe) {
  std::vector<engine::SceneObject*> filled = FilledSlots();
  if (filled.empty() || !renameRecipe) return;
  std::vector<engine::Ref<engine::Transform>> targets;
  for (engine::SceneObject* object : filled) targets.emplace_back(object->GetTransform());
  Utility::TransformRenamer::Rename(filled.front(), std::move(targets), {}, renameRecipe);
}

void ActorModel::SetDiactiveOrder(const std::vector<std::string>* names, ArrayIndex arrayIndex) {
  if (!names) return;
  engine::SceneObject* model = Slot(arrayIndex);
  if (!model) return;
  // Each name switches off one node, the one the search returns; names not found are skipped.
  for (const std::string& name : *names) {
    if (engine::Transform* node = Utility::GUtility::SearchTransform(model->GetTransform(), name, false))
      node->GetSceneObject()->SetActive(false);
  }
}

}  // namespace Battle
