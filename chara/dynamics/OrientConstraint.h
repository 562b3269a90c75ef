#pragma once
// Copies the world orientation of the first target onto a bone that keeps its place.
#include "chara/dynamics/IConstraint.h"
#include "engine/Object.h"
#include "engine/RefList.h"

namespace Corvel {

class OrientConstraint : public IConstraint {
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
