/*
 * Eases the local scale, per axis and optionally as a factor of the captured start scale.
 */
#include "sequencer/FTweenScale.h"

#include <algorithm>

#include "engine/SceneObject.h"

namespace sequencer {

// Axes are floored independently, so one that shrinks away leaves the others unchanged.
engine::Vector3 FTweenScale::Floored(const engine::Vector3& s) {
  return {std::max(s.x, kMinScale), std::max(s.y, kMinScale), std::max(s.z, kMinScale)};
}

void FTweenScale::OnEnable() {
  FTween::OnEnable();
  if (initOnEnable) SetLocalScale(from);
}

void FTweenScale::OnPlay() { defaultScale = localScale(); }

void FTweenScale::OnUpdate() {
  engine::Vector3 s = FMath::TweenVec3(tweenType, from, to, timeLine);
  // A captured 2 and a tweened 1.5 give 3.
  if (relative) s = engine::Vector3::Scale(s, defaultScale);
  SetLocalScale(Floored(s));
}

ENGINE_REGISTER_TYPE(FTweenScale);

}  // namespace sequencer
