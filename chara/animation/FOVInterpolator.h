#pragma once
// Changes a camera's field of view through an Interpolator it adds to the given object.
// Destroying it stops the interpolation where it is.
#include "chara/animation/Interpolator.h"
#include "engine/SceneObject.h"
#include "engine/rendering/Camera.h"

namespace Corvel {

class FOVInterpolator {
 public:
  FOVInterpolator(engine::SceneObject* inOwner, engine::Camera* inCameraComponent);
  ~FOVInterpolator();
  FOVInterpolator(const FOVInterpolator&) = delete;
  FOVInterpolator& operator=(const FOVInterpolator&) = delete;

  // From the camera's field of view at the call.
  void Interpolate(float inTargetFOV, float inTransitionTime, Interpolator::CurveFunction inCurveFunction);
  void StopInterpolating(bool inJumpToTarget);

  engine::Ref<engine::Camera> camera;
  float initialFOV = 60;
  float targetFOV = 60;
  engine::Ref<Interpolator> interpolator;
};

}  // namespace Corvel
