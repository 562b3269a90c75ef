#pragma once
// Gathers a character's aim, orient and point constraints and the rotation limits of its
// limit controller into one ordered list, applied once per frame after animation.
#include <memory>
#include <vector>

#include "chara/dynamics/AimConstraint.h"
#include "chara/dynamics/IConstraint.h"
#include "chara/dynamics/OrientConstraint.h"
#include "chara/dynamics/PointConstraint.h"
#include "chara/dynamics/RecordList.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"

namespace Corvel {

class TransformLimitController;

class ConstraintController : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.ConstraintController";

  struct ConstraintWithDependencies {
    explicit ConstraintWithDependencies(std::shared_ptr<IConstraint> rule);
    std::shared_ptr<IConstraint> constraint;
    std::vector<engine::Transform*> dependencies;
  };

  // An ordering for dependency sorts: a constraint whose inputs another one moves comes after it.
  struct DependencyComparer {
    int Compare(const ConstraintWithDependencies& x, const ConstraintWithDependencies& y) const;
  };

  // The records are shared, so the list built at start keeps seeing edits made to them later.
  SharedRecordList<PointConstraint> pointConstraints;
  SharedRecordList<OrientConstraint> orientConstraints;
  SharedRecordList<AimConstraint> aimConstraints;
  bool updateAutomatically = false;
  std::vector<std::shared_ptr<IConstraint>> constraints;
  engine::Ref<TransformLimitController> limitController;

  void UpdateConstraints();
  void BuildConstraintList();
  bool IsObjectConstrained(const engine::Transform* transform) const;

  static void DescribeFields(auto& f) {
    f.Field("pointConstraints", &ConstraintController::pointConstraints);
    f.Field("orientConstraints", &ConstraintController::orientConstraints);
    f.Field("aimConstraints", &ConstraintController::aimConstraints);
    f.Field("updateAutomatically", &ConstraintController::updateAutomatically);
  }

 protected:
  void Start() override;
  void LateUpdate() override;
};

}  // namespace Corvel
