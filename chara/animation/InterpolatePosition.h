#pragma once
// Moves a transform's world position along a straight line through an Interpolator it adds to
// the transform's object. While it lives, its interpolator reports to it; destroying it stops
// the interpolation where it is.
#include "chara/animation/Interpolator.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"

namespace Corvel {

class InterpolatePosition {
 public:
  explicit InterpolatePosition(engine::Transform* inOwner);
  ~InterpolatePosition();
  InterpolatePosition(const InterpolatePosition&) = delete;
  InterpolatePosition& operator=(const InterpolatePosition&) = delete;

  bool IsInterpolating() const { return interpolator && interpolator->IsInterpolating(); }
  float NormalizedTime() const { return interpolator ? interpolator->NormalizedTime() : 1.0F; }
  float CurrentValue() const { return interpolator ? interpolator->CurrentValue() : 0.0F; }
  float TimeScale() const { return interpolator ? interpolator->timeScale : 1.0F; }
  void SetTimeScale(float scale) {
    if (interpolator) interpolator->timeScale = scale;
  }

  void InterpolateTo(const engine::Vector3& inStartPosition, const engine::Vector3& inEndPosition,
                     float inTransitionTime, Interpolator::CurveFunction inCurveFunction);
  // From the owner's current world position.
  void InterpolateTo(const engine::Vector3& inEndPosition, float inTransitionTime,
                     Interpolator::CurveFunction inCurveFunction);
  void StopInterpolating(bool inJumpToTarget);

  engine::Vector3 startPosition;
  engine::Vector3 endPosition;
  engine::Ref<engine::Transform> owner;
  engine::Ref<Interpolator> interpolator;

 private:
  void OnValue(float value);
};

}  // namespace Corvel
