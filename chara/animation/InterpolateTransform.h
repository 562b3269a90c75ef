#pragma once
// Moves and turns its own object (world pose) toward a target over a time, in fixed sub-steps
// of 1/120 s, so the path does not depend on the frame rate.
#include "chara/animation/Interpolator.h"
#include "chara/animation/SteppedUpdater.h"
#include "engine/Behaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Corvel {

class InterpolateTransform : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.InterpolateTransform";
  static constexpr float kStepInterval = 0.008333334F;

  bool IsInterpolating() const { return transitionTimeRemaining > 0; }
  float NormalizedTime() const { return 1 - transitionTimeRemaining * inverseTransitionTime; }

  // Accelerates in and out.
  void InterpolateTo(const engine::Vector3& inTargetPosition, const engine::Quaternion& inTargetRotation,
                     float inTransitionTime);
  // An absent curve means linear. A time of 0 or less places the object at once.
  void InterpolateTo(const engine::Vector3& inTargetPosition, const engine::Quaternion& inTargetRotation,
                     float inTransitionTime, Interpolator::CurveFunction inCurveFunction);
  // A new target; the progress and the start stay.
  void ResetInterpolateTarget(const engine::Vector3& inTargetPosition, const engine::Quaternion& inTargetRotation);
  void StopInterpolating(bool inJumpToTarget);

  engine::Vector3 targetPosition;
  engine::Quaternion targetRotation = engine::Quaternion::identity;
  engine::Vector3 startPosition;
  engine::Quaternion startRotation = engine::Quaternion::identity;
  float inverseTransitionTime = 1;
  float transitionTimeRemaining = 0;
  Interpolator::CurveFunction curveFunction = Interpolator::AccelerateInOutCurve;
  SteppedUpdater steppedUpdater;

 protected:
  void Update() override;

 private:
  void Step(float dt);
  void PlaceAtTarget();
};

}  // namespace Corvel
