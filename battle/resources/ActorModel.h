#pragma once
// The built model of one actor: its model objects and the nodes the battle reaches.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/resources/ModelBodyData.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/math/Vector3.h"
#include "foundation/transform/MimicTransform.h"
#include "foundation/transform/TransformRenameRecipe.h"

namespace Battle {

enum class ActorSizeType : int32_t { S = 0, M = 1, L = 2, LL = 3 };

class ActorModel {
 public:
  enum class ArrayIndex : int32_t { Top = 0, Bottom = 1, Bone = 2, _Length = 3 };
  static constexpr const char* MOVE_OFFSET_NAME = "MOVE_OFFSET";
  static constexpr const char* CHARA_OFFSET_NAME = "CHARA_OFFSET";

  std::array<engine::Ref<engine::SceneObject>, 3> _models;
  engine::Ref<engine::Transform> _head;
  std::vector<engine::Ref<engine::Transform>> _modelWeaponAttach;
  engine::Vector3 _head2DOffset{0, 0, 0};
  engine::Vector3 _body2DOffset{0, 0, 0};
  engine::Ref<engine::Transform> _charaOffset;
  engine::Ref<engine::Transform> _jointRoot;
  engine::Ref<engine::Transform> _moveOffset;
  engine::Ref<engine::Transform> _moveJointRoot;
  std::vector<engine::Ref<engine::Transform>> _effectBones;
  ModelBodyData _bodyData;
  bool _fixedPosition = false;
  engine::Ref<Utility::MimicTransform> _mimic;
  engine::Ref<engine::Transform> _modelParent;
  // The controller copies the model's animators run; the model owns them.
  std::vector<std::shared_ptr<engine::RuntimeAnimatorController>> ownedControllers;

  ActorModel() = default;
  ActorModel(const ModelBodyData& bodyData, bool fixedPosition) : _bodyData(bodyData), _fixedPosition(fixedPosition) {}

  engine::SceneObject* Model(bool choiceBottom = false) const;
  engine::SceneObject* Slot(ArrayIndex index) const { return _models[static_cast<size_t>(index)].Get(); }
  void SetSlot(ArrayIndex index, engine::SceneObject* object) { _models[static_cast<size_t>(index)] = object; }

  ActorSizeType heightSizeType() const;
  ActorSizeType radiusSizeType() const;

  // Returns the bone names appended for the skinned meshes (the given ones first).
  std::vector<std::string> ModelInitialize(engine::Transform* parent, engine::RuntimeAnimatorController* anicon,
                                           std::vector<std::string> addBoneNames = {});
  void ReplaceAnimatorController(engine::RuntimeAnimatorController* anicon);
  void RenameProcess(const Utility::TransformRenameRecipe* renameRecipe);
  void SetDiactiveOrder(const std::vector<std::string>* names, ArrayIndex arrayIndex);
  void SearchRoot();
  // Without an offset node nothing is made and the move-offset fields stay none.
  void MoveOffsetInitialize(std::vector<std::string>& addBoneNames);
  void AttachMimic();

 private:
  std::vector<engine::SceneObject*> FilledSlots() const;
};

}  // namespace Battle
