#include "sequencer/FTweenBezierPosition.h"

#include "engine/SceneObject.h"

namespace sequencer {

engine::Vector3 FTweenBezierPosition::Current() { return worldPosition ? position() : localPosition(); }

void FTweenBezierPosition::Write(const engine::Vector3& p) {
  if (worldPosition)
    SetPosition(p);
  else
    SetLocalPosition(p);
}

void FTweenBezierPosition::OnEnable() {
  FTween::OnEnable();
  if (initOnEnable) Write(from);
}

void FTweenBezierPosition::OnPlay() { defaultPosition = Current(); }

void FTweenBezierPosition::OnUpdate() {
  engine::Vector3 p = FMath::Bezier(from, to, c1, c2, timeLine);
  if (relative) p += defaultPosition;
  if (disableY) p.y = Current().y;
  Write(p);
}

ENGINE_REGISTER_TYPE(FTweenBezierPosition);

}  // namespace sequencer
