#include "battle/resources/AbsorbMotionOffset.h"

#include "engine/SceneObject.h"

namespace Battle {

ENGINE_REGISTER_TYPE(AbsorbMotionOffset);

engine::Transform* AbsorbMotionOffset::moveOffset() const {
  return actorModel_ ? actorModel_->_moveOffset.Get() : nullptr;
}

void AbsorbMotionOffset::SetActive(bool active) {
  if (active_) {
    AbsorbPosition();
    active_ = false;
  }
  if (!active) return;
  waitFrame_ = WAIT_FRAME;
  active_ = true;
}

void AbsorbMotionOffset::AbsorbPosition() {
  engine::Transform* node = moveOffset();
  engine::Transform* actor = actorTransform_.Get();
  if (!node || !actor) return;
  const engine::Vector3 current = node->LocalPosition();
  const engine::Vector3 delta = current - motionPosition_;
  actor->SetLocalPosition(actor->LocalPosition() + actor->LocalRotation() * delta);
  motionPosition_ = current;
}

void AbsorbMotionOffset::Update() {
  if (waitFrame_ >= 0) {
    --waitFrame_;
    if (waitFrame_ >= 0) return;
    if (engine::Transform* node = moveOffset()) motionPosition_ = node->LocalPosition();
  }
  if (active_) AbsorbPosition();
}

}  // namespace Battle
