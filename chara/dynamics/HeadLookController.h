#pragma once
// Turns a chain of bones about their Y axes toward a target, each by its share of the
// target's side angle, within its own limit.
#include <vector>

#include "chara/dynamics/RecordList.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/math/MathJson.h"

namespace Corvel {

class HeadLookController : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.HeadLookController";

  struct HeadLookBone {
    engine::Ref<engine::Transform> transform;
    float rotationLimit = 0;  // degrees
    float weight = 0;

    static void VisitFields(auto& self, auto&& field) {
      field("transform", self.transform);
      field("rotationLimit", self.rotationLimit);
      field("weight", self.weight);
    }
  };

  RecordList<HeadLookBone> lookBones;
  engine::Ref<engine::Transform> lookTarget;
  engine::Vector3 lookTargetPosition;

  void UpdateTargetPosition();
  engine::Vector3 GetTargetForwardDirection() const;
  // 0 to 180; 90 for a target straight ahead, above or below.
  float GetBaseToTargetSideAngleDegrees(const engine::Vector3& direction) const;

  static void DescribeFields(auto& f) {
    f.Field("lookBones", &HeadLookController::lookBones);
    f.Field("lookTarget", &HeadLookController::lookTarget);
  }

 protected:
  void LateUpdate() override;
};

}  // namespace Corvel
