#pragma once
// Turns a bone so that its aim axis points at the weighted sum of its targets, keeping the
// authored orientation it had when the controller started.
#include <cstdint>
#include <vector>

#include "chara/dynamics/IConstraint.h"
#include "engine/Object.h"
#include "engine/RefList.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Corvel {

class AimConstraint : public IConstraint {
 public:
  enum class WorldUpType : std::int32_t { SceneUp = 0, ObjectUp = 1, ObjectRotation = 2, Vector = 3, None = 4 };

  engine::Ref<engine::Transform> constrainedObject;
  engine::RefList<engine::Transform> targets;
  std::vector<float> targetWeights;
  engine::Vector3 aimVector{1, 0, 0};
  engine::Vector3 upVector{0, 1, 0};
  WorldUpType worldUpType = WorldUpType::SceneUp;
  engine::Ref<engine::Transform> worldUpObject;
  engine::Vector3 worldUpVector{0, 1, 0};
  engine::Quaternion offsetRotation;

  static void VisitFields(auto& self, auto&& field) {
    field("constrainedObject", self.constrainedObject);
    field("targets", self.targets);
    field("targetWeights", self.targetWeights);
    field("aimVector", self.aimVector);
    field("upVector", self.upVector);
    field("worldUpType", self.worldUpType);
    field("worldUpObject", self.worldUpObject);
    field("worldUpVector", self.worldUpVector);
  }

  // Evens out missing or mismatched weights and captures the offset from the current pose.
  void Initialize();
  engine::Quaternion ComputeAimRotation() const;

  void Apply() override;
  engine::Transform* GetConstrainedObject() override { return constrainedObject.Get(); }
  // The bones whose pose this aim reads: the bone's ancestors, its up object and targets with
  // their ancestors, and, through the rig's controller, what the aims moving those read.
  std::vector<engine::Transform*> FindDependencies() override;
};

}  // namespace Corvel
