/*
 * Advances two texture rotations and publishes them with the other projection settings as global
 * shader values once per frame. The movement step is shared by both maps and keeps no state of its
 * own: each map passes in its own rotation, direction and speed. Movement runs before publishing,
 * so the shaders get this frame's rotation.
 */
#include "chara/lighting/ProjectionMapSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/math/Vector4.h"
#include "engine/rendering/Shader.h"

namespace Corvel {

ENGINE_REGISTER_TYPE(ProjectionMapSettings);

float ProjectionMapSettings::UpdateProjectionMapMovement(const engine::Vector3& inMovementParameter, float inOldRotation,
                                                         float& ioUpdateDir, float& ioRotationSpeed) {
  const float dt = engine::Time::DeltaTime();
  const float accel = inMovementParameter.x;
  const float lo = inMovementParameter.y;
  const float hi = inMovementParameter.z;
  // The speed changes first and the rotation then uses the new speed. Acceleration 0.5, direction
  // 1 and a frame of 0.1 s add 0.025 to the speed; from rest at 0 the rotation becomes 0.0025.
  ioRotationSpeed += dt * (accel * 0.5F * ioUpdateDir);
  // Into (0, 360] from above and [-360, 0) from below, as whole turns taken off one at a time
  // would leave it, in one step whatever the speed.
  float r = inOldRotation + dt * ioRotationSpeed;
  // 725 becomes 5 and 720 becomes 360, not 0. Infinite values are left out because fmod would turn
  // them into NaN.
  if (std::isfinite(r) && r > 360) {
    r = std::fmod(r, 360.0F);
    if (r == 0) r = 360;
  } else if (std::isfinite(r) && r < -360) {
    // fmod keeps the sign of its first argument, so -725 becomes -5.
    r = std::fmod(r, 360.0F);
    if (r == 0) r = -360;
  }
  // The limits are ignored in this case, and the direction is never reversed.
  if (std::fabs(accel) <= 0.001F) return r;
  // With limits -0.1 and 0.1, a step to 0.12 reverses the direction, clears the speed and returns
  // 0.1. The clamp requires the lower limit not to exceed the upper.
  if (r >= hi || r <= lo) {
    ioUpdateDir = -ioUpdateDir;
    ioRotationSpeed = 0;
  }
  return std::clamp(r, lo, hi);
}

void ProjectionMapSettings::Update() {
  engine::Shader::SetGlobalInt("EnableProjectionMap", enableProjectionMap ? 1 : 0);
  engine::Shader::SetGlobalTexture("ProjectionMap1", projectionMap1.Get());
  engine::Shader::SetGlobalTexture("ProjectionMap2", projectionMap2.Get());
  if (enableProjectionMapMovement) {
    projectionMapRotation1 = UpdateProjectionMapMovement(projectionMapAcceleration1, projectionMapRotation1,
                                                         mProjMapUpdateDir1, projectionMapRotationSpeed1);
    projectionMapRotation2 = UpdateProjectionMapMovement(projectionMapAcceleration2, projectionMapRotation2,
                                                         mProjMapUpdateDir2, projectionMapRotationSpeed2);
  }
  // Packed as offset in x and y, scale in z and rotation in w.
  engine::Shader::SetGlobalVector("ProjectionParameters1",
                                  engine::Vector4(projectionMapOffset1.x, projectionMapOffset1.y, projectionMapScale1,
                                                  projectionMapRotation1));
  engine::Shader::SetGlobalVector("ProjectionParameters2",
                                  engine::Vector4(projectionMapOffset2.x, projectionMapOffset2.y, projectionMapScale2,
                                                  projectionMapRotation2));
  const float height = static_cast<float>(engine::Screen::Height());
  // A height of 0 gives an aspect of 1 instead of dividing by zero.
  const float aspect = height > 0 ? static_cast<float>(engine::Screen::Width()) / height : 1.0F;
  engine::Shader::SetGlobalFloat("AspectRatio1", aspect / projectionMapAspectRatio1);
  engine::Shader::SetGlobalFloat("AspectRatio2", aspect / projectionMapAspectRatio2);
}

}  // namespace Corvel
