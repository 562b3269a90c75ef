#pragma once
// Turns a forearm twist bone about its own X axis by the hand's swing away from its rest
// pose, blended with the animated pose by `weight`.
#include "chara/dynamics/ConstraintBase.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/math/MathJson.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Corvel {

class WristTwistController : public ConstraintBase {
 public:
  static constexpr const char* kTypeName = "Corvel.WristTwistController";

  engine::Ref<engine::Transform> handBone;
  float weight = 1;
  engine::Vector3 initialPosition;
  engine::Quaternion initialRotation = engine::Quaternion::identity;
  engine::Quaternion initialHandRotation = engine::Quaternion::identity;
  engine::Quaternion inverseInitialHandRotation = engine::Quaternion::identity;

  void UpdateConstraint() override;

  static void DescribeFields(auto& f) {
    f.Field("handBone", &WristTwistController::handBone);
    f.Field("weight", &WristTwistController::weight);
  }

 protected:
  void Start() override;
};

}  // namespace Corvel
