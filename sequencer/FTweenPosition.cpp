#include "sequencer/FTweenPosition.h"

#include "engine/SceneObject.h"

namespace sequencer {

// Straight through the object's own transform, which lives as long as the component: no
// cached reference to test every frame.
engine::Vector3 FTweenPosition::Current() {
  engine::Transform* transform = GetTransform();
  return worldPosition ? transform->Position() : transform->LocalPosition();
}

void FTweenPosition::Write(const engine::Vector3& p) {
  engine::Transform* transform = GetTransform();
  if (worldPosition)
    transform->SetPosition(p);
  else
    transform->SetLocalPosition(p);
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
