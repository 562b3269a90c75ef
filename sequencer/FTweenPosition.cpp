#include "sequencer/FTweenPosition.h"

#include "engine/SceneObject.h"

namespace sequencer {

engine::Vector3 FTweenPosition::Current() { return worldPosition ? position() : localPosition(); }

void FTweenPosition::Write(const engine::Vector3& p) {
  if (worldPosition)
    SetPosition(p);
  else
    SetLocalPosition(p);
}

void FTweenPosition::OnEnable() {
  FTween::OnEnable();
  if (initOnEnable) Write(from);
}

void FTweenPosition::OnPlay() { defaultPosition = Current(); }

void FTweenPosition::OnUpdate() {
  engine::Vector3 p = FMath::TweenVec3(tweenType, from, to, timeLine);
  if (relativeRotation) p = localRotation() * p;
  if (relative) p += defaultPosition;
  if (disableY) p.y = Current().y;
  Write(p);
}

ENGINE_REGISTER_TYPE(FTweenPosition);

}  // namespace sequencer
