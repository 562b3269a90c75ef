#pragma once
// One timed 0-to-1 interpolation through a curve, stepped by the frame; each new value goes to
// the handler. The kit's own small interpolation layer, apart from the tween library.
#include <functional>

#include "engine/Behaviour.h"

namespace Corvel {

class Interpolator : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.Interpolator";

  using CurveFunction = std::function<float(float inTime)>;
  using OnUpdateHandler = std::function<void(float inValue)>;

  static float LinearCurve(float t) { return t; }
  static float AccelerateInOutCurve(float t);
  static float AccelerateOutCurve(float t);
  // Nearly flat at both ends, steep in the middle; 0.33987534 = 0.5 / atan(10) keeps 0, 0.5, 1.
  static float SlowInOutCurve(float t);

  bool IsInterpolating() const { return normalizedTime_ < 1; }
  float NormalizedTime() const { return normalizedTime_; }
  float CurrentValue() const { return currentValue_; }

  // Replaces a running interpolation, its handler and its curve (none: accelerate in and out).
  // A time of 0.001 s or less reports the end value at once.
  void Interpolate(float inTransitionTime, CurveFunction inCurveFunction, OnUpdateHandler inOnUpdateHandler);
  // Without the jump nothing is reported and the end value is never applied.
  void StopInterpolating(bool inJumpToTarget);

  float timeScale = 1;
  float inverseTransitionTime = 1;
  CurveFunction curveFunction = AccelerateInOutCurve;
  OnUpdateHandler onUpdate;

  static void DescribeFields(auto& f) { f.Field("timeScale", &Interpolator::timeScale); }

 protected:
  void Update() override;

 private:
  float GetDeltaTime() const;
  void NotifyUpdate();
  void UpdateValue();

  float normalizedTime_ = 1;
  float currentValue_ = 0;
};

}  // namespace Corvel
