/*
 * Keeps a start pose, a target pose and a countdown of seconds, and derives the pose from them at
 * each fixed step. InterpolateTo fills these, Update feeds frame time to the stepped updater, and
 * Step does the moving. A countdown of 0 means idle, and whatever ends a move sets it to that.
 */
#include "chara/animation/InterpolateTransform.h"

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(InterpolateTransform);

void InterpolateTransform::InterpolateTo(const engine::Vector3& inTargetPosition,
                                         const engine::Quaternion& inTargetRotation, float inTransitionTime) {
  InterpolateTo(inTargetPosition, inTargetRotation, inTransitionTime, Interpolator::AccelerateInOutCurve);
}

void InterpolateTransform::InterpolateTo(const engine::Vector3& inTargetPosition,
                                         const engine::Quaternion& inTargetRotation, float inTransitionTime,
                                         Interpolator::CurveFunction inCurveFunction) {
  curveFunction = std::move(inCurveFunction);
  targetPosition = inTargetPosition;
  targetRotation = inTargetRotation;
  if (inTransitionTime <= 0) {
    PlaceAtTarget();
    transitionTimeRemaining = 0;
    return;
  }
  engine::Transform* t = GetTransform();
  // Starting from the present pose lets a new call in the middle of a move continue without a
  // jump.
  startPosition = t->Position();
  startRotation = t->Rotation();
  inverseTransitionTime = 1 / inTransitionTime;
  transitionTimeRemaining = inTransitionTime;
}

void InterpolateTransform::ResetInterpolateTarget(const engine::Vector3& inTargetPosition,
                                                  const engine::Quaternion& inTargetRotation) {
  // The next step applies the current progress to the new line: halfway from 0 toward 2 is 1, and
  // with the target changed to 4 it becomes 2. While idle this only stores the values.
  targetPosition = inTargetPosition;
  targetRotation = inTargetRotation;
}

void InterpolateTransform::StopInterpolating(bool inJumpToTarget) {
  // An idle object is not pulled back to an old target.
  if (inJumpToTarget && IsInterpolating()) PlaceAtTarget();
  transitionTimeRemaining = 0;
}

void InterpolateTransform::Update() {
  steppedUpdater.Update([this](float dt) { Step(dt); }, engine::Time::DeltaTime(), kStepInterval);
}

void InterpolateTransform::Step(float dt) {
  if (transitionTimeRemaining <= 0) return;
  transitionTimeRemaining -= dt;
  if (transitionTimeRemaining <= 0) {
    // The last step sets the target itself and skips the curve, so rounding or a curve that does
    // not end at 1 leaves no gap.
    PlaceAtTarget();
    transitionTimeRemaining = 0;
    return;
  }
  // For a 0.5 s move the inverse is 2; with 0.125 s remaining, s is 0.75, which the default curve
  // turns into 0.875.
  float s = 1 - transitionTimeRemaining * inverseTransitionTime;
  if (curveFunction) s = curveFunction(s);
  engine::Transform* t = GetTransform();
  t->SetRotation(engine::Quaternion::Slerp(startRotation, targetRotation, s));
  // Unclamped, so a curve that goes past 1 can carry the position beyond the target.
  t->SetPosition(engine::Vector3::LerpUnclamped(startPosition, targetPosition, s));
}

void InterpolateTransform::PlaceAtTarget() {
  engine::Transform* t = GetTransform();
  t->SetRotation(targetRotation);
  t->SetPosition(targetPosition);
}

}  // namespace Corvel
