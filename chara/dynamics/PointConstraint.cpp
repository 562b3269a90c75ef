#include "chara/dynamics/PointConstraint.h"

namespace Corvel {

void PointConstraint::Apply() {
  engine::Transform* object = constrainedObject.Get();
  if (!object || targets.empty()) return;
  engine::Vector3 sum = engine::Vector3::zero;
  for (const auto& target : targets) {
    // A destroyed target would drag the object to the origin; leave the pose alone instead.
    const engine::Transform* live = target.Get();
    if (!live) return;
    sum += live->Position();
  }
  object->SetPosition(sum / static_cast<float>(targets.size()));
}

std::vector<engine::Transform*> PointConstraint::FindDependencies() {
  std::vector<engine::Transform*> dependencies;
  for (const auto& target : targets) dependencies.push_back(target.Get());
  return dependencies;
}

}  // namespace Corvel
