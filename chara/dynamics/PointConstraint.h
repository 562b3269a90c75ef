#pragma once
// Places an object at the plain mean of its targets' world positions.
#include "chara/dynamics/IConstraint.h"
#include "engine/Object.h"
#include "engine/RefList.h"

namespace Corvel {

class PointConstraint : public IConstraint {
 public:
  engine::Ref<engine::Transform> constrainedObject;
  engine::RefList<engine::Transform> targets;

  static void VisitFields(auto& self, auto&& field) {
    field("constrainedObject", self.constrainedObject);
    field("targets", self.targets);
  }

  void Apply() override;
  engine::Transform* GetConstrainedObject() override { return constrainedObject.Get(); }
  std::vector<engine::Transform*> FindDependencies() override;
};

}  // namespace Corvel
