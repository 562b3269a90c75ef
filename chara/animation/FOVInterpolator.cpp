/*
 * Eases a camera's field of view by a callback run from an Interpolator component on the owner;
 * the callback captures this object, so its lifetime matters to the component.
 */
#include "chara/animation/FOVInterpolator.h"

#include "engine/math/Mathf.h"

namespace Corvel {

FOVInterpolator::FOVInterpolator(engine::SceneObject* inOwner, engine::Camera* inCameraComponent)
    : camera(inCameraComponent) {
  if (engine::IsAlive(inOwner)) interpolator = inOwner->AddComponent<Interpolator>();
  if (camera) initialFOV = targetFOV = camera->FieldOfView();
}

FOVInterpolator::~FOVInterpolator() {
  // The component can outlive this object, so the callback is dropped before the stop.
  if (Interpolator* i = interpolator.Get()) {
    i->onUpdate = nullptr;
    i->StopInterpolating(false);
  }
}

void FOVInterpolator::Interpolate(float inTargetFOV, float inTransitionTime, Interpolator::CurveFunction inCurveFunction) {
  if (camera) initialFOV = camera->FieldOfView();
  targetFOV = inTargetFOV;
  if (Interpolator* i = interpolator.Get())
    i->Interpolate(inTransitionTime, std::move(inCurveFunction), [this](float v) {
      // From 60 to 30, v = 0.5 sets 45; the clamp keeps an overshooting curve within the two ends.
      if (engine::Camera* c = camera.Get()) c->SetFieldOfView(initialFOV + (targetFOV - initialFOV) * engine::Mathf::Clamp01(v));
    });
}

void FOVInterpolator::StopInterpolating(bool inJumpToTarget) {
  if (Interpolator* i = interpolator.Get()) i->StopInterpolating(inJumpToTarget);
}

}  // namespace Corvel
