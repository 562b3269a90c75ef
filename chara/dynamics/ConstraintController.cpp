/*
 * Builds one flat list of constraints at start and applies it front to back on each update. Limits
 * come first, then the aim, orient and point records, and a constrained bone's limit is repeated
 * right after each constraint that moves the bone. The list holds shared pointers to the records,
 * but adding or removing a record needs another BuildConstraintList call to take effect.
 */
#include "chara/dynamics/ConstraintController.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "chara/dynamics/TransformLimitController.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(ConstraintController);

ConstraintController::ConstraintWithDependencies::ConstraintWithDependencies(std::shared_ptr<IConstraint> rule)
    : constraint(std::move(rule)) {
  if (constraint) dependencies = constraint->FindDependencies();
}

// Gives 1 when x reads an object that y moves, so x must follow y, and -1 for the reverse.
// Unrelated pairs and pairs that depend on each other both give 0, so 0 does not mean that the two
// are interchangeable beside a third constraint.
int ConstraintController::DependencyComparer::Compare(const ConstraintWithDependencies& x,
                                                       const ConstraintWithDependencies& y) const {
  auto contains = [](const std::vector<engine::Transform*>& list, const engine::Transform* t) {
    return std::find(list.begin(), list.end(), t) != list.end();
  };
  const bool xy = y.constraint && contains(x.dependencies, y.constraint->GetConstrainedObject());
  const bool yx = x.constraint && contains(y.dependencies, x.constraint->GetConstrainedObject());
  if (xy == yx) return 0;
  return xy ? 1 : -1;
}

void ConstraintController::Start() {
  // BuildConstraintList reads this reference, so it has to be set first.
  limitController = GetSceneObject()->GetComponent<TransformLimitController>();
  for (const auto& aim : aimConstraints)
    if (aim) aim->Initialize();
  BuildConstraintList();
}

void ConstraintController::LateUpdate() {
  if (updateAutomatically) UpdateConstraints();
}

void ConstraintController::UpdateConstraints() {
  for (const auto& constraint : constraints)
    if (constraint) constraint->Apply();
}

// With a limit L on a bone that has an aim and a point constraint, the list becomes L, aim, L,
// point, L. Each constraint's result is thus limited before the next one runs.
void ConstraintController::BuildConstraintList() {
  std::vector<std::shared_ptr<IConstraint>> list;
  std::unordered_map<const engine::Transform*, std::shared_ptr<IConstraint>> limitOf;
  if (TransformLimitController* limits = limitController.Get()) {
    for (const auto& limit : limits->limits) {
      if (!limit) continue;
      list.push_back(limit);
      const engine::Transform* bone = limit->target.Get();
      if (!bone) continue;
      // One bone, one limit: a second entry for the same bone still runs at the head of the
      // list but is not repeated after the bone's constraint.
      if (!limitOf.emplace(bone, limit).second)
        engine::Debug::LogWarning("ConstraintController: a second limit for bone " + bone->Name() + " is not mapped");
    }
  }
  auto append = [&](const std::shared_ptr<IConstraint>& constraint) {
    if (!constraint) return;
    list.push_back(constraint);
    if (auto it = limitOf.find(constraint->GetConstrainedObject()); it != limitOf.end() && it->first)
      list.push_back(it->second);
  };
  for (const auto& aim : aimConstraints) append(aim);
  for (const auto& orient : orientConstraints) append(orient);
  for (const auto& point : pointConstraints) append(point);
  constraints = std::move(list);
}

// Searches the three record lists rather than the built list, so it also works before Start, and a
// bone that has just a limit does not count as constrained.
bool ConstraintController::IsObjectConstrained(const engine::Transform* transform) const {
  if (!transform) return false;
  auto constrains = [transform](const auto& list) {
    return std::any_of(list.begin(), list.end(),
                       [transform](const auto& c) { return c && c->constrainedObject.Get() == transform; });
  };
  return constrains(pointConstraints) || constrains(orientConstraints) || constrains(aimConstraints);
}

}  // namespace Corvel
