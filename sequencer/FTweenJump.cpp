/*
 * Adds a sine lift to an eased straight move, on top of the captured start position when
 * `relative`.
 */
#include "sequencer/FTweenJump.h"

#include "engine/SceneObject.h"
#include "engine/math/Mathf.h"

namespace sequencer {

void FTweenJump::OnEnable() {
  FTween::OnEnable();
  if (initOnEnable) SetLocalPosition(from);
}

void FTweenJump::OnPlay() { defaultPosition = localPosition(); }

void FTweenJump::OnUpdate() {
  engine::Vector3 p = FMath::TweenVec3(tweenType, from, to, timeLine);
  if (relative) p += defaultPosition;
  p.y += engine::Mathf::Sin(timeLine * 3.1415927F) * height;
  SetLocalPosition(p);
}

ENGINE_REGISTER_TYPE(FTweenJump);

}  // namespace sequencer
