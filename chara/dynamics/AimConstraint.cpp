/*
 * Initialize measures how far the authored pose lies from the computed aim, and Apply then sets
 * the aim and adds that offset, so Initialize must run first and in the authored pose. Both use
 * ComputeAimRotation, which keeps the two consistent. FindDependencies gathers the transforms that
 * the result rests on by walking parents, targets and other aims.
 */
#include "chara/dynamics/AimConstraint.h"

#include <algorithm>

#include "chara/dynamics/ConstraintController.h"
#include "engine/SceneObject.h"

namespace Corvel {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

void AimConstraint::Initialize() {
  if (targetWeights.size() != targets.size()) {
    const std::size_t n = targets.size();
    // Any size mismatch replaces the whole list, authored weights included: four targets get 0.25
    // each.
    targetWeights.assign(n, n > 0 ? 1.0f / static_cast<float>(n) : 0.0f);
  }
  Transform* bone = constrainedObject.Get();
  if (!bone) return;
  const Quaternion before = bone->LocalRotation();
  bone->SetRotation(ComputeAimRotation());
  const Quaternion after = bone->LocalRotation();
  // Solves after * offset = before in local space. Apply multiplies in the same order, so an
  // unchanged scene gives back the authored rotation.
  offsetRotation = Quaternion::Inverse(after) * before;
  bone->SetLocalRotation(before);
}

// With no targets the identity comes back. If that was so at Initialize too, the offset makes
// Apply hold the bone's world rotation from that moment.
Quaternion AimConstraint::ComputeAimRotation() const {
  Transform* bone = constrainedObject.Get();
  if (targets.empty() || !bone) return Quaternion::identity;
  Vector3 aimPoint = Vector3::zero;
  for (std::size_t i = 0; i < targets.size(); ++i) {
    // A weight list shortened after start counts the targets beyond it as weightless.
    const float weight = i < targetWeights.size() ? targetWeights[i] : 0.0f;
    // Weights are not divided by their sum: targets at x = 2 and x = 4 give 3 with weights of 0.5,
    // but 6 with weights of 1. A missing target adds nothing, which draws the point towards the
    // world origin.
    if (Transform* target = targets[i].Get()) aimPoint += target->Position() * weight;
  }
  const Vector3 origin = bone->Position();
  const Vector3 direction = (aimPoint - origin).Normalized();
  Quaternion base;
  switch (worldUpType) {
    case WorldUpType::SceneUp:
      base = Quaternion::LookRotation(direction, Vector3::up);
      break;
    case WorldUpType::ObjectUp: {
      const Transform* up = worldUpObject.Get();
      // Here up is the direction from the bone to the object; ObjectRotation takes the object's
      // own up axis and ignores where it stands.
      base = Quaternion::LookRotation(direction, up ? (up->Position() - origin).Normalized() : Vector3::up);
      break;
    }
    case WorldUpType::ObjectRotation: {
      const Transform* up = worldUpObject.Get();
      base = Quaternion::LookRotation(direction, up ? up->Up() : Vector3::up);
      break;
    }
    case WorldUpType::Vector:
      base = Quaternion::LookRotation(direction, worldUpVector);
      break;
    case WorldUpType::None:
      base = Quaternion::LookRotation(direction);
      break;
    default:
      base = Quaternion::identity;
      break;
  }
  return Quaternion::LookRotation((base * aimVector).Normalized(), (base * upVector).Normalized());
}

void AimConstraint::Apply() {
  Transform* bone = constrainedObject.Get();
  if (!bone) return;
  bone->SetRotation(ComputeAimRotation());
  bone->SetLocalRotation(bone->LocalRotation() * offsetRotation);
}

namespace {

// A depth-first walk in which found is both the result and the visited list. A transform is
// recorded before anything behind it is visited, which ends cycles between aims but means that the
// list is not in evaluation order.
struct DependencyWalk {
  Transform* root;
  ConstraintController* controller;
  std::vector<Transform*>& found;

  bool Known(Transform* t) const { return std::find(found.begin(), found.end(), t) != found.end(); }

  void Walk(const AimConstraint& aim) {
    const Transform* bone = aim.constrainedObject.Get();
    std::vector<Transform*> candidates{bone ? bone->Parent() : nullptr, aim.worldUpObject.Get()};
    for (const auto& target : aim.targets) candidates.push_back(target.Get());
    for (Transform* candidate : candidates) {
      if (!candidate || candidate == root || Known(candidate)) continue;
      Visit(candidate);
    }
  }

  void Visit(Transform* t) {
    if (!t) return;
    // The root can be reached as a parent. It is not recorded, but the aims that move it are still
    // followed.
    if (t != root) {
      if (Known(t)) return;
      found.push_back(t);
      Visit(t->Parent());
    }
    if (!controller) return;
    // Copied: a walk below may not change the array, but the list must not be read while
    // something appends to it.
    const auto aims = controller->aimConstraints;
    for (const auto& other : aims)
      if (other && other->constrainedObject.Get() == t) Walk(*other);
  }
};

}  // namespace

std::vector<Transform*> AimConstraint::FindDependencies() {
  std::vector<Transform*> found;
  Transform* bone = constrainedObject.Get();
  if (!bone) return found;
  // Without a controller the walk still finds ancestors, up object and targets, but follows no
  // other aims.
  ConstraintController* controller = bone->Root()->GetSceneObject()->GetComponentInChildren<ConstraintController>(true);
  DependencyWalk walk{bone, controller, found};
  walk.Walk(*this);
  return found;
}

}  // namespace Corvel
