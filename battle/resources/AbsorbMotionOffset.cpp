#include "battle/resources/AbsorbMotionOffset.h"

#include "engine/SceneObject.h"
#include "engine/UpdateHooks.h"

namespace Battle {

ENGINE_REGISTER_TYPE(AbsorbMotionOffset);

engine::Transform* AbsorbMotionOffset::MoveOffset() const {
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
  engine::ResumeUpdateHook(*this, engine::UpdateHook::Update);
}

void AbsorbMotionOffset::Update() {
  if (waitFrame_ >= 0) {
    --waitFrame_;
    if (waitFrame_ >= 0) return;
    if (engine::Transform* node = MoveOffset()) motionPosition_ = node->LocalPosition();
  }
  if (active_) return AbsorbPosition();
  // Off and past its wait: nothing to do until switched on again.
  engine::SuspendUpdateHook(*this, engine::UpdateHook::Update);
}

void AbsorbMotionOffset::AbsorbPosition() {
  // Before the base is recorded the last one belongs to an earlier run: its difference is not
  // travel of this one.
  if (waitFrame_ >= 0) return;
  engine::Transform* node = MoveOffset();
  engine::Transform* actor = actorTransform_.Get();
  if (!node || !actor) return;
  const engine::Vector3 current = node->LocalPosition();
  actor->SetLocalPosition(actor->LocalPosition() + actor->LocalRotation() * (current - motionPosition_));
  motionPosition_ = current;
}

}  // namespace Battle
