/*
 * Implements the numeric helpers too long for the header: checked division, rounding, and movement
 * or smoothing towards a target. The angle versions first replace the target with its nearest
 * equivalent angle, then hand over to the linear ones. Smoothing keeps its state in the caller's
 * velocity variable, which must persist between calls.
 */
#include "engine/math/Mathf.h"

#include <stdexcept>

namespace engine {

int32_t math_detail::CheckedDiv(int32_t a, int32_t b) {
  if (b == 0) throw std::domain_error("integer division by zero");
  // INT32_MIN / -1 overflows, which is undefined in C++, so -1 is handled by wrapping negation.
  if (b == -1) return WrapNeg(a);
  return a / b;
}

float Mathf::Round(float f) {
  double value = f;
  double floor = std::floor(value);
  double fraction = value - floor;
  double result = floor;
  // A tie moves up only from an odd floor: 2.5 stays at 2, 3.5 becomes 4.
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0)) result = floor + 1.0;
  if (result == 0.0) result = std::copysign(0.0, value);
  return static_cast<float>(result);
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
  float delta = DeltaAngle(current, target);
  // Returns the caller's own target angle: 350 towards 10 with maxDelta 30 gives 10, not 370.
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
  smoothTime = Max(0.0001F, smoothTime);
  float omega = 2.0F / smoothTime;
  float x = omega * deltaTime;
  // Polynomial approximation of e^-x.
  float exp = 1.0F / (1.0F + x + 0.48F * x * x + 0.235F * x * x * x);
  float change = current - target;
  float originalTo = target;

  float maxChange = maxSpeed * smoothTime;
  change = Clamp(change, -maxChange, maxChange);
  // Aim at the clamped distance; originalTo keeps the real target for the overshoot test.
  target = current - change;

  float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;

  // Landed on or past the target: stop there. The velocity is (output - originalTo) / deltaTime,
  // which is zero; written out so a zero frame time cannot produce NaN.
  if ((originalTo - current > 0.0F) == (output > originalTo)) {
    output = originalTo;
    currentVelocity = 0.0F;
  }
  return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
  target = current + DeltaAngle(current, target);
  return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace engine
