/*
 * Apply turns the bone to the first target's world rotation and writes its position back; without
 * a bone or a live first target it does nothing.
 */
#include "chara/dynamics/OrientConstraint.h"

namespace Corvel {

void OrientConstraint::Apply() {
  engine::Transform* bone = constrainedObject.Get();
  if (!bone || targets.empty()) return;
  const engine::Transform* first = targets.front().Get();
  if (!first) return;
  const engine::Vector3 position = bone->Position();
  bone->SetRotation(first->Rotation());
  bone->SetPosition(position);
}

std::vector<engine::Transform*> OrientConstraint::FindDependencies() {
  std::vector<engine::Transform*> dependencies;
  // Every target is listed, though Apply reads just the first.
  for (const auto& target : targets) dependencies.push_back(target.Get());
  return dependencies;
}

}  // namespace Corvel
