/*
 * Advances a normalized time from 0 to 1, passes it through the curve and reports the result to
 * the handler. A normalized time of 1 doubles as the idle state, so Update does nothing until
 * Interpolate resets it to 0.
 */
#include "chara/animation/Interpolator.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(Interpolator);

// Two parabolas that meet at 0.5 with equal slope: 0.25 gives 0.125 and 0.75 gives 0.875.
float Interpolator::AccelerateInOutCurve(float t) {
  if (t < 0.5F) return 2 * t * t;
  const float u = 1 - t;
  return 1 - 2 * u * u;
}

float Interpolator::AccelerateOutCurve(float t) {
  const float u = 1 - t;
  return 1 - u * u;
}

float Interpolator::SlowInOutCurve(float t) { return std::atan(20 * (t - 0.5F)) * 0.33987534F + 0.5F; }

void Interpolator::Interpolate(float inTransitionTime, CurveFunction inCurveFunction, OnUpdateHandler inOnUpdateHandler) {
  onUpdate = std::move(inOnUpdateHandler);
  curveFunction = inCurveFunction ? std::move(inCurveFunction) : CurveFunction(AccelerateInOutCurve);
  if (inTransitionTime <= 0.001F) {
    inverseTransitionTime = 1;
    normalizedTime_ = 1;
    UpdateValue();
    return;
  }
  inverseTransitionTime = 1 / inTransitionTime;
  normalizedTime_ = 0;
}

void Interpolator::StopInterpolating(bool inJumpToTarget) {
  // Set before UpdateValue, so a jump reports the curve's end value; without the jump,
  // CurrentValue keeps the last one computed.
  normalizedTime_ = 1;
  if (inJumpToTarget) UpdateValue();
}

void Interpolator::Update() {
  if (normalizedTime_ >= 1) return;
  // With a 0.5 s transition, a 0.1 s frame at time scale 1 adds 0.2. The clamp makes the final
  // report land on exactly 1.
  normalizedTime_ = std::clamp(normalizedTime_ + inverseTransitionTime * GetDeltaTime(), 0.0F, 1.0F);
  UpdateValue();
}

float Interpolator::GetDeltaTime() const { return engine::Time::DeltaTime() * timeScale; }

void Interpolator::NotifyUpdate() {
  // A copy: the handler may start another interpolation, replacing itself.
  if (OnUpdateHandler handler = onUpdate) handler(currentValue_);
}

void Interpolator::UpdateValue() {
  // Stored before the handler runs, so a handler that reads CurrentValue sees the new value.
  currentValue_ = curveFunction ? curveFunction(normalizedTime_) : normalizedTime_;
  NotifyUpdate();
}

}  // namespace Corvel
