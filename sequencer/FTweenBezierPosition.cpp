#include "sequencer/FTweenBezierPosition.h"

#include "engine/SceneObject.h"

namespace sequencer {

// Straight through the object's own transform, which lives as long as the component: no
// cached reference to test every frame.
engine::Vector3 FTweenBezierPosition::Current() {
  engine::Transform* transform = GetTransform();
  return worldPosition ? transform->Position() : transform->LocalPosition();
}

void FTweenBezierPosition::Write(const engine::Vector3& p) {
  engine::Transform* transform = GetTransform();
  if (worldPosition)
    transform->SetPosition(p);
  else
    transform->SetLocalPosition(p);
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
