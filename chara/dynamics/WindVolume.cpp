/*
 * Computes a wind force for spring bones in two stages. Advance moves the clocks and stores the
 * time phase, the spatial scale and the swing vector; GetForceOnBone only reads these, so it must
 * follow an Advance to see current values.
 */
#include "chara/dynamics/WindVolume.h"

#include <cmath>

#include "chara/dynamics/SpringBone.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(WindVolume);

using engine::Vector3;

float WindVolume::AddPeriodically(float currentValue, float deltaValue, float period) {
  // fmod rather than repeated subtraction: a huge step cannot spin the loop, and a period
  // of the wrong sign still wraps by its size.
  const float value = currentValue + deltaValue;
  const float size = std::fabs(period);
  // The negated test also catches a NaN period. Otherwise 1.4 + 0.3 with period 1.5 wraps to 0.2.
  if (!(size > 0) || value < size) return value;
  return std::fmod(value, size);
}

float WindVolume::GetPositionalFactor(float x, float y) const {
  return std::sin(positionalMultiplier * x) + std::cos(positionalMultiplier * y);
}

void WindVolume::Advance(float dt) {
  if (weight <= 0.0001F || period <= 0.001F) return;
  // Keeps the division below away from zero.
  peakDistance = std::fmax(peakDistance, 0.0001F);
  positionalMultiplier = PI2 / peakDistance;
  currentTime = AddPeriodically(currentTime, dt, period);
  timeFactor = currentTime * PI2 / period;
  const engine::Transform* t = GetTransform();
  offsetVector = t->Up();
  if (std::fabs(spinPeriod) > 0.001F) {
    spinTime = AddPeriodically(spinTime, dt, spinPeriod);
    const float a = spinTime * PI2 / spinPeriod;
    // The swing direction circles in the plane across forward, going from right to up in a quarter
    // of spinPeriod.
    offsetVector = t->Right() * std::cos(a) + t->Up() * std::sin(a);
  }
  offsetVector = offsetVector * amplitude;
}

void WindVolume::Update() { Advance(engine::Time::DeltaTime()); }

Vector3 WindVolume::GetForceOnBone(const SpringBone& springBone) const {
  const float s = weight * strength;
  if (s <= 0.0001F || period <= 0.001F) return Vector3::zero;
  const engine::Transform* t = GetTransform();
  const Vector3 p = t->InverseTransformPoint(springBone.GetTransform()->Position());
  const float phase = GetPositionalFactor(p.x, p.z) + timeFactor;
  // Normalizing leaves the strength to s, so amplitude sets only how far the wind tilts: an
  // amplitude of 1 reaches 45 degrees.
  const Vector3 direction = (t->Forward() + offsetVector * std::sin(phase)).Normalized();
  return direction * s * springBone.windInfluence;
}

}  // namespace Corvel
