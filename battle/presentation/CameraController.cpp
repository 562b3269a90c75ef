/*
 * Moves the camera's transform after one target, turns it to another and eases the field of view
 * of the collected cameras. Public calls store targets and settings, and those that raise isDirty
 * make the next working LateUpdate take a fresh time_. The three speeds are curves read at the
 * time passed since then. Refresh has to run before the field of view can change, because it fills
 * the list that step walks.
 */
#include "battle/presentation/CameraController.h"

#include <algorithm>
#include <cmath>

#include "battle/actors/ActorManager.h"
#include "battle/flow/BattleTime.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace Battle::Presentation {

ENGINE_REGISTER_TYPE(CameraController);

namespace C = CameraConstraints;

// The input of the speed curves: a restart at 10.0 s, read at 10.5 s, gives 0.5.
float CameraController::Elapsed() const { return engine::Time::Now() - time_; }
float CameraController::moveSpeed() const { return CameraSettings::moveSpeed().Evaluate(Elapsed()); }
float CameraController::rotationSpeed() const { return CameraSettings::rotationSpeed().Evaluate(Elapsed()); }
float CameraController::zoomSpeed() const { return CameraSettings::zoomSpeed().Evaluate(Elapsed()); }

// Unlike MoveTo, this ignores null and the target already set, so it can be called every frame
// without sending the speed curves back to their start.
void CameraController::SetPositionTarget(engine::Transform* value) {
  if (value && value != _positionTarget.Get()) MoveTo(value);
}

void CameraController::MoveTo(engine::Transform* target) {
  _positionTarget = target;
  if (target) position = target->Position() + data.positionOffset;
  SetDirty();
}

void CameraController::MoveTo(const engine::Vector3& point) {
  _positionTarget.Reset();
  position = point;
  SetDirty();
}

// The same guard as in SetPositionTarget: repeating the current target does not restart the
// curves.
void CameraController::SetLookAtTarget(engine::Transform* value) {
  if (value && value != _lookAtTarget.Get()) LookAt(value);
}

void CameraController::LookAt(engine::Transform* target) { LookAt(target, GetTransform()->Up()); }

void CameraController::LookAt(engine::Transform* target, const engine::Vector3& up) {
  _lookAtTarget = target;
  if (target) lookAt = target->Position();
  worldUp = up;
  SetDirty();
}

void CameraController::LookAt(const engine::Vector3& point) { LookAt(point, GetTransform()->Up()); }

void CameraController::LookAt(const engine::Vector3& point, const engine::Vector3& up) {
  _lookAtTarget.Reset();
  lookAt = point;
  worldUp = up;
  SetDirty();
}

void CameraController::SetPositionConstraints(bool x, bool y, bool z) {
  SetConstraintFlags({{C::FreezePositionX, x}, {C::FreezePositionY, y}, {C::FreezePositionZ, z}});
}

void CameraController::SetRotationConstraints(bool x, bool y, bool z) {
  SetConstraintFlags({{C::FreezeRotationX, x}, {C::FreezeRotationY, y}, {C::FreezeRotationZ, z}});
}

// Touches only the flags listed and keeps the rest: with X and Z set, {X, false} and {Y, true}
// leave Y and Z.
void CameraController::SetConstraintFlags(std::initializer_list<std::pair<int32_t, bool>> flags) {
  for (const auto& [flag, on] : flags) data.constraints = on ? (data.constraints | flag) : (data.constraints & ~flag);
}

// Rebuilds the list from nothing, so a second call leaves no duplicates.
void CameraController::Refresh() {
  cameras.clear();
  for (engine::Camera* camera : GetSceneObject()->GetComponentsInChildren<engine::Camera>(true)) cameras.emplace_back(camera);
}

void CameraController::LateUpdate() {
  if (keepCamera_) return;
  // The time is taken here and not in the setters, so several changes in one frame restart the
  // curves once. While the camera is kept the flag waits; once past that, it is used up even if
  // the checks below then stop the movement, and the curves run on.
  if (isDirty) {
    time_ = engine::Time::Now();
    isDirty = false;
  }
  ActorManager* manager = ActorManager::Instance();
  if (!manager) return;
  bool anyTargetable = false;
  for (Actor* enemy : manager->Enemies())
    if (enemy->CanTargeted()) anyTargetable = true;
  // With no enemy that can be targeted, the camera stays as it is, field of view included.
  if (!anyTargetable) return;
  UpdatePosition();
  UpdateRotation();
  UpdateFieldOfView();
}

void CameraController::UpdatePosition() {
  engine::Transform* target = _positionTarget.Get();
  if (!target) return;
  engine::Transform* self = GetTransform();
  engine::Transform* parent = self->Parent();
  const engine::Vector3 current = self->Position() - (parent ? parent->LocalPosition() : engine::Vector3::zero);
  engine::Vector3 goal = target->Position() + target->Rotation() * data.positionOffset;
  if (engine::Mathf::Approximately((goal - current).SqrMagnitude(), 0.0f)) return;
  if (data.constraints & C::FreezePosition) {
    const engine::Vector3 kept = position + data.positionOffset;
    if (data.constraints & C::FreezePositionX) goal.x = kept.x;
    if (data.constraints & C::FreezePositionY) goal.y = kept.y;
    if (data.constraints & C::FreezePositionZ) goal.z = kept.z;
  }
  const engine::Vector3 delta = goal - current;
  // Direction times distance: speed 4 over a frame of 0.5 s makes a step of 2 units.
  const engine::Vector3 step = delta.Normalized() * (BattleTime::deltaTime() * moveSpeed());
  const float threshold = CameraSettings::moveThreshold();
  // Within the threshold the camera rests, so small shifts of the target do not make it creep.
  // Both sides are squared, which spares a root.
  if (delta.SqrMagnitude() < threshold * threshold) return;
  // A step as long as the gap or longer is replaced by the goal itself, so the camera does not
  // swing past it.
  if (step.SqrMagnitude() < delta.SqrMagnitude())
    self->SetPosition(self->Position() + step);
  else
    self->SetPosition(goal);
}

void CameraController::UpdateRotation() {
  engine::Transform* target = _lookAtTarget.Get();
  if (!target) return;
  engine::Transform* self = GetTransform();
  const engine::Vector3 point = target->Position() + target->Rotation() * data.lookAtOffset;
  engine::Quaternion goal = engine::Quaternion::LookRotation(point - self->Position(), engine::Vector3::up);
  // A frozen axis is pinned to angle 0, not to its present angle: a goal of (20, 90, 0) with X
  // frozen becomes (0, 90, 0).
  if (data.constraints & C::FreezeRotation) {
    engine::Vector3 euler = goal.EulerAngles();
    if (data.constraints & C::FreezeRotationX) euler.x = 0.0f;
    if (data.constraints & C::FreezeRotationY) euler.y = 0.0f;
    if (data.constraints & C::FreezeRotationZ) euler.z = 0.0f;
    goal = engine::Quaternion::Euler(euler);
  }
  const engine::Quaternion current = self->Rotation();
  if (engine::Quaternion::Angle(current, goal) < CameraSettings::rotationThreshold()) return;
  // The turn is limited per frame: a speed of 90 over 0.1 s allows at most 9.
  self->SetRotation(engine::Quaternion::RotateTowards(current, goal, engine::Time::DeltaTime() * rotationSpeed()));
}

void CameraController::UpdateFieldOfView() {
  const float goal = data.fieldOfView;
  const float maxStep = engine::Time::DeltaTime() * zoomSpeed();
  for (const auto& ref : cameras) {
    engine::Camera* camera = ref.Get();
    if (!camera) continue;
    const float current = camera->FieldOfView();
    if (engine::Mathf::Approximately(current, goal)) continue;
    // The smaller of gap and step makes the last step land exactly: from 60 to 50 with steps of 4
    // it goes 56, 52, 50.
    camera->SetFieldOfView(current + engine::Mathf::Sign(goal - current) * std::min(std::fabs(goal - current), maxStep));
  }
}

}  // namespace Battle::Presentation
