/*
 * Eases Euler angles and builds the quaternion only when writing.
 */
#include "sequencer/FTweenRotation.h"

#include "engine/SceneObject.h"

namespace sequencer {

void FTweenRotation::OnEnable() {
  FTween::OnEnable();
  if (initOnEnable) SetLocalRotation(engine::Quaternion::Euler(from));
}

void FTweenRotation::OnPlay() { defaultRotation = localRotation().EulerAngles(); }

void FTweenRotation::OnUpdate() {
  engine::Vector3 e = FMath::TweenVec3(tweenType, from, to, timeLine);
  // Angles add per axis, before any quaternion exists: a captured 90 and a tweened 30 give 120.
  if (relative) e = defaultRotation + e;
  SetLocalRotation(engine::Quaternion::Euler(e));
}

ENGINE_REGISTER_TYPE(FTweenRotation);

}  // namespace sequencer
