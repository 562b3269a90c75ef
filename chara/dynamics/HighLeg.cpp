/*
 * Each Update picks the highest leg direction in front of the hips and aims the object at that
 * elevation within the plane of the hips' forward and up axes.
 */
#include "chara/dynamics/HighLeg.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(HighLeg);

using engine::Vector3;

Vector3 HighLeg::TransformPair::GetDirection() const {
  const engine::Transform* a = transform1.Get();
  const engine::Transform* b = transform2.Get();
  if (!a || !b) return Vector3::zero;
  return (b->Position() - a->Position()).Normalized();
}

void HighLeg::Update() {
  const engine::Transform* hips = hipPivot.Get();
  if (!hips) return;
  const Vector3 forward = hips->Forward();
  const Vector3 up = hips->Up();
  // Straight down, the result when no leg qualifies.
  float elevation = -1;
  for (const TransformPair& leg : legs) {
    if (!leg.transform1 || !leg.transform2) continue;
    const Vector3 d = leg.GetDirection();
    if (Vector3::Dot(d, forward) >= 0) elevation = std::max(elevation, Vector3::Dot(d, up));
  }
  // Completes a unit vector: elevation 0.6 gives 0.8 along forward.
  const float along = std::sqrt(std::clamp(1 - elevation * elevation, 0.0f, 1.0f));
  engine::Transform* self = GetTransform();
  // Near straight down, up is almost parallel to the look direction and cannot fix the roll, so
  // forward takes its place.
  self->LookAt(self->Position() + up * elevation + forward * along, elevation > -0.5f ? up : forward);
}

}  // namespace Corvel
