/*
 * Limits bone rotations by splitting each local rotation into three axis angles, clamping these
 * and building the rotation again. The controller's Apply runs its limits in list order, so a
 * second limit on the same bone works on the result of the first.
 */
#include "chara/dynamics/TransformLimitController.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/math/Mathf.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(TransformLimitController);

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {
constexpr float kDegreesPerRadian = 57.29578f;
}  // namespace

// The middle angle comes from its sine r21, the other two from sine and cosine pairs. When the
// middle angle nears 90 degrees both pairs shrink to zero, and the outer angles can no longer be
// told apart.
Vector3 TransformLimitController::ThreeAxisRotation(float r11, float r12, float r21, float r31, float r32) {
  // Rounding can push the sine a hair past 1; clamp it rather than hand back a NaN angle.
  return {Mathf::Atan2(r31, r32) * kDegreesPerRadian, Mathf::Asin(std::clamp(r21, -1.0f, 1.0f)) * kDegreesPerRadian,
          Mathf::Atan2(r11, r12) * kDegreesPerRadian};
}

Vector3 TransformLimitController::QuaternionToEulerXYZ(const Quaternion& q) {
  const float x = q.x, y = q.y, z = q.z, w = q.w;
  return ThreeAxisRotation(2 * (x * y + w * z), w * w + x * x - y * y - z * z, -2 * (x * z - w * y),
                           2 * (y * z + w * x), z * z + w * w - x * x - y * y);
}

Vector3 TransformLimitController::QuaternionToEulerXYZ2(const Quaternion& q) {
  const float x = q.x, y = q.y, z = q.z, w = q.w;
  return ThreeAxisRotation(-2 * (y * z - w * x), z * z + w * w - x * x - y * y, 2 * (x * z + w * y),
                           -2 * (x * y - w * z), w * w + x * x - y * y - z * z);
}

void TransformLimitController::FixAngle(float& angle) {
  // One step each way is enough for inputs above -540 and up to 540. For example, 200 wraps to
  // -160 and comes out as 160.
  if (angle > 180) angle -= 360;
  if (angle <= -180) angle += 360;
  angle = -angle;
}

void TransformLimitController::TransformLimits::Apply() {
  engine::Transform* bone = target.Get();
  if (!bone) return;
  Vector3 angles = QuaternionToEulerXYZ(bone->LocalRotation());
  FixAngle(angles.x);
  FixAngle(angles.y);
  FixAngle(angles.z);
  eulerXYZ = angles;
  // Minimums go first, so where the two limits of an axis cross, the maximum wins: 0 with minimum
  // 30 and maximum 10 ends at 10.
  if (enableRotXMin) angles.x = std::max(angles.x, rotMin.x);
  if (enableRotYMin) angles.y = std::max(angles.y, rotMin.y);
  if (enableRotZMin) angles.z = std::max(angles.z, rotMin.z);
  if (enableRotXMax) angles.x = std::min(angles.x, rotMax.x);
  if (enableRotYMax) angles.y = std::min(angles.y, rotMax.y);
  if (enableRotZMax) angles.z = std::min(angles.z, rotMax.z);
  // The minus signs undo FixAngle's negation, and the Z * Y * X order matches the one
  // QuaternionToEulerXYZ takes apart; another order would turn the bone even when nothing was
  // clamped.
  bone->SetLocalRotation(Quaternion::AngleAxis(-angles.z, Vector3::forward) *
                         Quaternion::AngleAxis(-angles.y, Vector3::up) *
                         Quaternion::AngleAxis(-angles.x, Vector3::right));
}

void TransformLimitController::Apply() {
  for (const auto& limit : limits)
    if (limit) limit->Apply();
}

}  // namespace Corvel
