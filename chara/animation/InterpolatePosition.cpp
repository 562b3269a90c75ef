/*
 * Hands the timing to an Interpolator component and turns each value it reports into a world
 * position between two stored points. The component calls back into this plain object, so the
 * destructor has to cut that link.
 */
#include "chara/animation/InterpolatePosition.h"

#include "engine/SceneObject.h"

namespace Corvel {

InterpolatePosition::InterpolatePosition(engine::Transform* inOwner) : owner(inOwner) {
  if (engine::IsAlive(inOwner)) interpolator = inOwner->GetSceneObject()->AddComponent<Interpolator>();
}

InterpolatePosition::~InterpolatePosition() {
  // The handler captures this object, and the component is not removed here, so the handler is
  // cleared before the object goes away.
  if (Interpolator* i = interpolator.Get()) {
    i->onUpdate = nullptr;
    i->StopInterpolating(false);
  }
}

void InterpolatePosition::InterpolateTo(const engine::Vector3& inStartPosition, const engine::Vector3& inEndPosition,
                                        float inTransitionTime, Interpolator::CurveFunction inCurveFunction) {
  // Both ends are stored first because a very short time makes Interpolate call OnValue before it
  // returns.
  startPosition = inStartPosition;
  endPosition = inEndPosition;
  if (Interpolator* i = interpolator.Get())
    i->Interpolate(inTransitionTime, std::move(inCurveFunction), [this](float v) { OnValue(v); });
}

void InterpolatePosition::InterpolateTo(const engine::Vector3& inEndPosition, float inTransitionTime,
                                        Interpolator::CurveFunction inCurveFunction) {
  // Without an owner the start falls back to zero; OnValue then has nothing to move.
  const engine::Vector3 start = owner ? owner->Position() : engine::Vector3::zero;
  InterpolateTo(start, inEndPosition, inTransitionTime, std::move(inCurveFunction));
}

void InterpolatePosition::StopInterpolating(bool inJumpToTarget) {
  if (Interpolator* i = interpolator.Get()) i->StopInterpolating(inJumpToTarget);
}

void InterpolatePosition::OnValue(float value) {
  if (engine::Transform* t = owner.Get()) t->SetPosition(engine::Vector3::Lerp(startPosition, endPosition, value));
}

}  // namespace Corvel
