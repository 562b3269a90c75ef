/*
 * Moves one actor over the ground with a position tween that CommonMove sets up anew for each
 * walk, and with a homing mover that Update steps while it runs. Awake adds the tweens and
 * subscribes to battle speed changes and script cancels; OnDestroy takes both subscriptions off
 * again. StepTo chains these pieces: it ends the homing, starts the back step and its walk, and
 * the end of that walk brings back the idle motion. AllStop halts the tweens and StopMove the
 * homing, so halting both takes both calls.
 */
#include "battle/presentation/ActorMove.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorAnimation.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorExtension.h"
#include "battle/flow/BattleTime.h"
#include "battle/presentation/ActorFormChanger.h"
#include "battle/presentation/ActorMoveUtility.h"
#include "battle/presentation/ActorSwing.h"
#include "battle/resources/ActorWeapon.h"
#include "engine/SceneObject.h"
#include "engine/SiblingCache.h"
#include "engine/UpdateHooks.h"
#include "sequencer/FTweenBezierPosition.h"
#include "sequencer/FTweenPosition.h"

namespace Battle {

ENGINE_REGISTER_TYPE(ActorMove);

void ActorMove::Awake() {
  homing_.SetStepper(this);
  engine::SceneObject* object = GetSceneObject();
  movePositionTween_ = object->AddComponent<sequencer::FTweenPosition>();
  movePositionTween_->worldPosition = true;
  movePositionTween_->disableY = true;
  moveBezierPositionTween_ = object->AddComponent<sequencer::FTweenBezierPosition>();
  moveBezierPositionTween_->worldPosition = true;
  moveBezierPositionTween_->disableY = true;
  battleSpeedToken_ = BattleTime::onChangedBattleSpeed().Add([this](float speed) { SetBattleSpeed(speed); });
  // The event reports later changes only, so the speed already in force is taken here. The tweens
  // must exist by now, as SetBattleSpeed skips a missing one.
  SetBattleSpeed(BattleTime::battleSpeed());
  if (ActorEvents* e = events()) {
    e->onCancelScript().Add(this, &ActorMove::OnCancelScript);
    // Kept so that OnDestroy unsubscribes from the same object, whatever events() answers by then.
    subscribedEvents_ = e;
  }
}

void ActorMove::OnDestroy() {
  // The subscribed lambda holds a bare `this`, so it must not outlive the component.
  BattleTime::onChangedBattleSpeed().Remove(battleSpeedToken_);
  if (ActorEvents* e = subscribedEvents_.Get()) e->onCancelScript().Remove(this, &ActorMove::OnCancelScript);
  homing_.Stop(false);
  ActorBehaviour::OnDestroy();
}

void ActorMove::Update() {
  // Nothing to step between runs: the next StartHoming calls this again.
  if (!homing_.isHoming()) return engine::SuspendUpdateHook(*this, engine::UpdateHook::Update);
  homing_.Run(BattleTime::deltaTime());
}

void ActorMove::CommonMove(const engine::Vector3& start, const engine::Vector3& end, bool easing,
                           TweenCallback onFinished, float moveTime) {
  sequencer::FTweenPosition* tween = movePositionTween_.Get();
  if (!tween) return;
  engine::Transform* self = GetTransform();
  // The height is left out so that a walk to a higher or lower point does not tilt the actor.
  const engine::Vector3 direction(end.x - start.x, 0.0f, end.z - start.z);
  // A walk on the spot keeps the facing it has.
  if (ActorExtension::sqrMagnitudeXZ(direction) > 0.0f) self->SetRotation(engine::Quaternion::LookRotation(direction));
  tween->from = {start.x, 0.0f, start.z};
  tween->to = {end.x, 0.0f, end.z};
  tween->SetEnabled(true);
  tween->duration = moveTime;
  tween->tweenType = easing ? sequencer::FTWEENTYPE::EASEOUT_QUARTIC : sequencer::FTWEENTYPE::LINEAR;
  // The same tween serves each walk: without this the callbacks of an earlier walk would run again
  // at the end of this one.
  tween->onFinished = {};
  if (onFinished) tween->onFinished.Add(std::move(onFinished));
  tween->Play();
}

void ActorMove::StepTo(const engine::Vector3& to) {
  // A homing run left going would keep stepping the actor from Update while the tween walks it.
  StopMove();
  Actor* self = actor();
  if (self && self->IsCharacter()) {
    if (Actor* target = self->Target()) GetTransform()->LookAt(target->GetTransform()->Position());
  }
  if (auto* changer = GetComponent<ActorFormChanger>()) {
    if (ActorWeapon* weapon = changer->weapon()) changer->FormChange(weapon->defaultForm());
  }
  if (ActorAnimation* animation = anime()) animation->Play(MotionState::BackStep, false, false, BalancerMode::Normal);
  // The callback goes through a Ref instead of `this`: when the component is gone before the walk
  // ends, Get gives null and the finish is skipped.
  engine::Ref<ActorMove> keep(this);
  CommonMove(GetTransform()->LocalPosition(), to, false,
             [keep](sequencer::FTween*) {
               if (ActorMove* move = keep.Get()) move->OnStepFinished();
             },
             COMPLETE_MOVE_TIME);
}

void ActorMove::OnStepFinished() {
  if (ActorAnimation* animation = anime())
    animation->Play(animation->GetIdleMotionState(), false, false, BalancerMode::Normal);
  Actor* self = actor();
  if (!self) return;
  const engine::Vector3 point = self->DefaultLookat();
  if (auto* swing = GetComponent<ActorSwing>())
    swing->LookatImmediate(point);
  else
    GetTransform()->SetLocalRotation(ActorExtension::CalcLookAtRotationXZ(GetTransform()->Position(), point));
}

engine::Vector3 ActorMove::CalcAttackPosition(Actor& targetActor, float range) {
  const engine::Vector3 own = GetTransform()->Position();
  const engine::Vector3 target = targetActor.GetTransform()->Position();
  // Points from the target back to this actor. With the target at x 10, this actor at x 0, a body
  // radius of 1 and a range of 2, the point is 10 - (1 + 2) = 7.
  const engine::Vector3 direction = ActorExtension::normalizedXZ(own - target);
  engine::Vector3 point = target + direction * (ActorMoveUtility::BodyRadius(targetActor) + range);
  point.y = own.y;
  return point;
}

engine::Vector3 ActorMove::TargetPosition() const {
  // The end of the latest walk, with the height of zero that CommonMove stores; a zero vector when
  // the tween is gone.
  const sequencer::FTweenPosition* tween = movePositionTween_.Get();
  return tween ? tween->to : engine::Vector3{};
}

void ActorMove::AllStop() {
  if (auto* bezier = moveBezierPositionTween_.Get()) bezier->Stop();
  if (auto* tween = movePositionTween_.Get()) tween->Stop();
}

void ActorMove::StopMove() { homing_.Stop(false); }

void ActorMove::OnCancelScript(ActionHeader*) { StopMove(); }

void ActorMove::SetBattleSpeed(float speed) {
  if (auto* tween = movePositionTween_.Get()) tween->speed = speed;
  if (auto* bezier = moveBezierPositionTween_.Get()) bezier->speed = speed;
}

}  // namespace Battle
