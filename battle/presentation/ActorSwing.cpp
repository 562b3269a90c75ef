/*
 * Turns an actor either by writing its transform directly or by handing Euler angles to the one
 * FTweenRotation that Awake adds to the same object. That tween is the shared state: while it
 * plays, busy() holds back homing and LookatTarget, whereas LookatImmediate stops it and
 * SetLookatTween starts it anew from the present angles. TurnToTarget supplies the signed turn,
 * ShouldSwing decides whether it is large enough, and SetRotationTween starts every tweened turn.
 */
#include "battle/presentation/ActorSwing.h"

#include <cmath>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorExtension.h"
#include "battle/flow/BattleTime.h"
#include "engine/SceneObject.h"
#include "engine/UpdateHooks.h"
#include "engine/math/Mathf.h"
#include "sequencer/FTweenRotation.h"

namespace Battle {

ENGINE_REGISTER_TYPE(ActorSwing);

void ActorSwing::Awake() {
  moveRotationTween_ = GetSceneObject()->AddComponent<sequencer::FTweenRotation>();
  battleSpeedToken_ = BattleTime::onChangedBattleSpeed().Add([this](float speed) { SetBattleSpeed(speed); });
  // The subscription covers later changes only, so the present speed is applied by hand, after the
  // tween exists, as SetBattleSpeed does nothing without one.
  SetBattleSpeed(BattleTime::battleSpeed());
}

void ActorSwing::OnDestroy() {
  // The handler captures this, so it must not outlive the component.
  BattleTime::onChangedBattleSpeed().Remove(battleSpeedToken_);
  ActorBehaviour::OnDestroy();
}

bool ActorSwing::canSwingMotion() {
  Actor* self = actor();
  return self && !self->IsCharacter();
}

bool ActorSwing::busy() const {
  const sequencer::FTweenRotation* tween = moveRotationTween_.Get();
  return tween && tween->isPlaying();
}

bool ActorSwing::ShouldSwing(float diffAngle) { return std::fabs(diffAngle) >= SWING_ANGLE; }

void ActorSwing::SetBattleSpeed(float speed) {
  if (auto* tween = moveRotationTween_.Get()) tween->speed = speed;
}

void ActorSwing::LookatImmediate(const engine::Vector3& targetPosition) {
  // A tween left running would overwrite the new facing. It is stopped even when the point lies on
  // the actor and the facing stays.
  if (auto* tween = moveRotationTween_.Get()) tween->Stop();
  engine::Transform* self = GetTransform();
  const engine::Vector3 from = self->Position();
  if (ActorExtension::sqrMagnitudeXZ(targetPosition - from) == 0.0f) return;
  self->SetLocalRotation(ActorExtension::CalcLookAtRotationXZ(from, targetPosition));
}

void ActorSwing::LookatImmediate(const engine::Transform& targetTransform) {
  LookatImmediate(targetTransform.LocalPosition());
}

bool ActorSwing::TurnToTarget(float& currentYaw, float& diff) {
  Actor* self = actor();
  Actor* target = self ? self->Target() : nullptr;
  if (!target) return false;
  const engine::Vector3 from = GetTransform()->Position();
  const float yaw = ActorExtension::CalcLookAtAngleXZ(from, target->GetTransform()->Position()).y;
  currentYaw = GetTransform()->EulerAngles().y;
  // From yaw 350 to a target at yaw 10 the turn is +20, which just reaches SWING_ANGLE; callers
  // then tween to 370, so the yaw never runs back through 180.
  diff = engine::Mathf::DeltaAngle(currentYaw, yaw);
  return true;
}

void ActorSwing::SetHoming(bool homing) {
  homing_ = homing;
  if (homing) engine::ResumeUpdateHook(*this, engine::UpdateHook::Update);
}

void ActorSwing::Update() {
  // Not homing, it has nothing to do until SetHoming calls it again.
  if (!homing_) return engine::SuspendUpdateHook(*this, engine::UpdateHook::Update);
  // A turn under way is left to finish; a target that moved meanwhile is measured again on the
  // first frame after it.
  if (busy()) return;
  float yaw = 0.0f;
  float diff = 0.0f;
  if (!TurnToTarget(yaw, diff) || !ShouldSwing(diff)) return;
  const engine::Vector3 e = GetTransform()->EulerAngles();
  SetRotationTween({e.x, yaw + diff, e.z}, SWING_TIME_DEFAULT);
}

void ActorSwing::LookatTarget() {
  if (busy()) return;
  float yaw = 0.0f;
  float diff = 0.0f;
  if (!TurnToTarget(yaw, diff)) return;
  const engine::Vector3 e = GetTransform()->EulerAngles();
  if (ShouldSwing(diff)) {
    SetRotationTween({e.x, yaw + diff, e.z}, SWING_TIME_DEFAULT);
    return;
  }
  const engine::Vector3 from = GetTransform()->Position();
  // Below SWING_ANGLE the turn is made at once. The target is not null here, since TurnToTarget
  // returned true.
  GetTransform()->SetEulerAngles(
      ActorExtension::CalcLookAtAngleXZ(from, actor()->Target()->GetTransform()->Position()));
}

void ActorSwing::SetLookatTween(const engine::Vector3& targetPos, float duration) {
  const engine::Vector3 from = GetTransform()->Position();
  if (from == targetPos) return;
  const engine::Vector3 current = GetTransform()->EulerAngles();
  const engine::Vector3 look = ActorExtension::CalcLookAtAngleXZ(from, targetPos);
  // Each angle goes the short way: 350 to 10 turns 20 degrees, not 340 back.
  const engine::Vector3 to(current.x + engine::Mathf::DeltaAngle(current.x, look.x),
                           current.y + engine::Mathf::DeltaAngle(current.y, look.y),
                           current.z + engine::Mathf::DeltaAngle(current.z, look.z));
  SetRotationTween(to, duration);
}

void ActorSwing::SetRotationTween(const engine::Vector3& toAngle, float duration) {
  sequencer::FTweenRotation* tween = moveRotationTween_.Get();
  if (!tween) return;
  tween->from = GetTransform()->EulerAngles();
  tween->to = toAngle;
  tween->duration = duration;
  tween->SetEnabled(true);
  tween->tweenType = sequencer::FTWEENTYPE::LINEAR;
  // The tween is reused for every turn, so a callback left from an earlier one is cleared before
  // Play.
  tween->onFinished = {};
  tween->Play();
}

}  // namespace Battle
