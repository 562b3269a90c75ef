#pragma once
// Sets its bone to a blend of two other bones' world rotations, with its rest pose on top.
#include "chara/dynamics/ConstraintBase.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Corvel {

class RotationBlendController : public ConstraintBase {
 public:
  static constexpr const char* kTypeName = "Corvel.RotationBlendController";

  engine::Ref<engine::Transform> target1;
  engine::Ref<engine::Transform> target2;
  float weight = 0.5f;
  engine::Vector3 initialPosition;
  engine::Quaternion initialRotation = engine::Quaternion::identity;

  void UpdateConstraint() override;

  static void DescribeFields(auto& f) {
    f.Field("target1", &RotationBlendController::target1);
    f.Field("target2", &RotationBlendController::target2);
    f.Field("weight", &RotationBlendController::weight);
  }

 protected:
  void Start() override;
};

}  // namespace Corvel
