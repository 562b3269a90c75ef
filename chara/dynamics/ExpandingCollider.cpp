/*
 * Sets a collider's radius each frame from how closely any lower segment lines up with the upper
 * one. Start looks for colliders on the same object only where none is assigned, and Update gives
 * both the same radius.
 */
#include "chara/dynamics/ExpandingCollider.h"

#include <cmath>

#include "chara/dynamics/SpringCapsuleCollider.h"
#include "chara/dynamics/SpringSphereCollider.h"
#include "engine/SceneObject.h"
#include "engine/math/Mathf.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(ExpandingCollider);

using engine::Mathf;
using engine::Vector3;

void ExpandingCollider::Start() {
  if (!capsuleCollider) capsuleCollider = GetComponent<SpringCapsuleCollider>();
  if (!sphereCollider) sphereCollider = GetComponent<SpringSphereCollider>();
}

float ExpandingCollider::ComputeRadius() const {
  float x = 0;
  if (!lowerSegments.empty() && upperEndPoint1 && upperEndPoint2) {
    const Vector3 upper = (upperEndPoint2->Position() - upperEndPoint1->Position()).Normalized();
    float best = -1;
    for (const TransformPair& segment : lowerSegments) {
      if (!segment.transform1 || !segment.transform2) continue;
      const Vector3 lower = (segment.transform2->Position() - segment.transform1->Position()).Normalized();
      best = Mathf::Max(best, Vector3::Dot(upper, lower));
    }
    // Maps the best dot product from -1..1 to 0..1. Segments at right angles give 0.5, which the
    // default rampPower of 5 turns into about 0.03 of the way to maxRadius.
    x = Mathf::Clamp((best + 1) * 0.5F, 0.0F, 1.0F);
  }
  // The threshold is compared with the mapped value, so 0.1 stands for a dot product of -0.8.
  if (startDotProduct > x) return minRadius;
  return Mathf::Lerp(minRadius, maxRadius, Mathf::Clamp(std::pow(x, rampPower), 0.0F, 1.0F));
}

void ExpandingCollider::Update() {
  const float radius = ComputeRadius();
  if (auto* capsule = capsuleCollider.Get()) capsule->radius = radius;
  if (auto* sphere = sphereCollider.Get()) sphere->radius = radius;
}

}  // namespace Corvel
