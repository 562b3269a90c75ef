/*
 * Decides, per balancer mode, whether gravity acts on the actor and which axes its model mimics.
 * SetMode makes the immediate changes and restarts the mode's clock; LateUpdate then makes the
 * delayed ones, or carries the root joint's height over to the actor.
 */
#include "battle/resources/MotionBalancer.h"

#include "battle/actors/Actor.h"
#include "battle/flow/BattleTime.h"
#include "battle/resources/AbsorbMotionOffset.h"
#include "engine/SceneObject.h"
#include "foundation/geometry/XYZFlags.h"

namespace Battle {

ENGINE_REGISTER_TYPE(MotionBalancer);

ActorModel* MotionBalancer::actorModel() {
  if (actorModel_) return actorModel_.get();
  // Asked every frame: a component comes or goes only with a new version of the object.
  const uint64_t version = GetSceneObject()->SubtreeVersion();
  // The lookup is repeated only when the version moves, and a missing component is remembered as
  // null too.
  if (version != absorbSeen_) {
    absorb_ = GetComponent<AbsorbMotionOffset>();
    absorbSeen_ = version;
  }
  return absorb_ ? absorb_->actorModel().get() : nullptr;
}

void MotionBalancer::Start() { gravity_.Initialize(actor()); }

void MotionBalancer::SetMode(BalancerMode mode) {
  // A motion may be played before the first frame.
  if (!gravity_.owner()) gravity_.Initialize(actor());
  switch (mode) {
    // A request rather than a lasting mode: it becomes Normal, so mode_ never holds it. If the
    // mode is Normal already, the clock runs on.
    case BalancerMode::ResetNormal:
      gravity_.Neutral();
      mode = BalancerMode::Normal;
      break;
    case BalancerMode::AbsorbRoot:
      // Only on entry: repeating it would take a new reference height mid-motion and lose the
      // movement since the last frame.
      if (mode_ != BalancerMode::AbsorbRoot) Initialize();
      break;
    case BalancerMode::ZeroGravity:
      gravity_.SetEnable(false);
      break;
    case BalancerMode::Normal:
      break;
    default:
      return;
  }
  if (mode == mode_) return;
  mode_ = mode;
  timeInMode_ = 0.0f;
}

void MotionBalancer::Initialize() {
  ActorModel* model = actorModel();
  engine::Transform* root = model ? model->_moveJointRoot.Get() : nullptr;
  if (!root) return;
  moveJointHeight_ = startHeight_ = root->LocalPosition().y;
  // Y is left out because LateUpdate moves this object by the root's height instead.
  MimicAll(false);
  gravity_.SetEnable(false);
}

void MotionBalancer::MimicAll(bool all) {
  ActorModel* model = actorModel();
  if (Utility::MimicTransform* mimic = model ? model->_mimic.Get() : nullptr)
    mimic->_mimicPosition = all ? Utility::XYZFlags::XYZ : Utility::XYZFlags::X | Utility::XYZFlags::Z;
}

void MotionBalancer::LateUpdate() {
  timeInMode_ += BattleTime::deltaTime();
  switch (mode_) {
    case BalancerMode::Normal:
      // After AbsorbRoot, the X and Z mimicry and the disabled gravity last until this time has
      // passed.
      if (timeInMode_ >= BACK_LOCK_TIME) {
        MimicAll(true);
        if (!gravity_.enable()) gravity_.SetEnable(true);
      }
      break;
    case BalancerMode::ZeroGravity:
      if (timeInMode_ >= BACK_LOCK_TIME) MimicAll(true);
      break;
    case BalancerMode::AbsorbRoot: {
      ActorModel* model = actorModel();
      engine::Transform* root = model ? model->_moveJointRoot.Get() : nullptr;
      if (!root) break;
      const float h = root->LocalPosition().y;
      engine::Transform* self = GetTransform();
      engine::Vector3 p = self->LocalPosition();
      // Adds only the change since the last frame, so other moves of the actor are kept. Root
      // heights 1.0, 1.3, 1.1 add 0.3, then -0.2.
      p.y += h - moveJointHeight_;
      self->SetLocalPosition(p);
      moveJointHeight_ = h;
      break;
    }
    default:
      break;
  }
}

}  // namespace Battle
