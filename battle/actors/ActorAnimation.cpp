#include "battle/actors/ActorAnimation.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorStatus.h"
#include "engine/TypeRegistry.h"

namespace Battle {

void ActorAnimation::Play(MotionState state, bool /*lockPass*/, bool /*absorbOffset*/, BalancerMode /*balancerMode*/,
                          float normalizedTime, float transitionDuration) {
  if (playLock) return;
  currentState_ = state;
  isEnd_ = false;
  playedImmediatelyAfter_ = true;
  lastNormalizedTime_ = normalizedTime;
  lastTransitionDuration_ = transitionDuration;
  ++playCount_;
  const std::string_view name = StateName(state);
  const float fade = transitionDuration < 0.0f ? defaultTransitionDuration : transitionDuration;
  for (const auto& animator : animators_) {
    if (!animator) continue;
    if (fade > 0.0f) animator->CrossFadeInFixedTime(name, fade, -1, normalizedTime);
    else animator->Play(name, -1, normalizedTime);
  }
  if (ActorEvents* e = events()) {
    e->onAnimationChangeOnce().Invoke();
    // Listeners waiting for the old motion's end must not hear the new one's.
    e->onAnimationChangeOnce().Clear();
    e->onAnimationFinish().Clear();
  }
}

MotionState ActorAnimation::GetIdleMotionState() {
  ActorStatus* s = status();
  Actor* a = actor();
  if (!s || !a) return MotionState::Idle;
  const StatusAilments held = s->statusAilments();
  if (HasAll(held, StatusAilments::Stun) || HasAll(held, StatusAilments::Confusion))
    return a->IsCharacter() ? MotionState::Stun : MotionState::Down;
  if (HasAll(held, StatusAilments::Sleep)) return MotionState::Sleep;
  if (HasAll(held, StatusAilments::Brake)) return MotionState::Down;
  return MotionState::Idle;
}

void ActorAnimation::FinishMotion() {
  if (isEnd_) return;
  isEnd_ = true;
  if (ActorEvents* e = events()) {
    e->onAnimationFinish().Invoke();
    e->onAnimationFinish().Clear();
  }
}

void ActorAnimation::Initialize(engine::Transform* modelParent) {
  animators_.clear();
  if (!modelParent) return;
  for (engine::Animator* animator : modelParent->GetSceneObject()->GetComponentsInChildren<engine::Animator>(true))
    animators_.emplace_back(animator);
}

void ActorAnimation::SetBool(Flag flag, bool value) {
  for (const auto& animator : animators_)
    if (animator) animator->SetBool(FlagName(flag), value);
}

std::string_view ActorAnimation::FlagName(Flag flag) {
  switch (flag) {
    case Flag::B_DeadLoop:
      return "B_DeadLoop";
  }
  return "";
}

std::string_view ActorAnimation::StateName(MotionState state) {
  switch (state) {
    case MotionState::None: return "None";
    case MotionState::Damage: return "Damage";
    case MotionState::DamageBig: return "DamageBig";
    case MotionState::DamageBlow: return "DamageBlow";
    case MotionState::DamageBlowLanding: return "DamageBlowLanding";
    case MotionState::Down: return "Down";
    case MotionState::Idle: return "Idle";
    case MotionState::IdleLong: return "IdleLong";
    case MotionState::Run: return "Run";
    case MotionState::Stun: return "Stun";
    case MotionState::Sleep: return "Sleep";
    case MotionState::Tumble: return "Tumble";
  }
  return "";
}

bool ActorAnimation::isEnd() const {
  if (isEnd_) return true;
  // The animator enters a played state at its next evaluation: until then, and while the
  // current state is still another one, the old state's end is not this motion's.
  if (playedImmediatelyAfter_) return false;
  for (const auto& animator : animators_) {
    if (!animator) continue;
    if (animator->IsInTransition(0)) return false;
    const engine::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    if (!info.IsName(StateName(currentState_))) return false;
    return !info.loop && info.normalizedTime >= 1.0f;
  }
  return false;
}

void ActorAnimation::AssignMotion(engine::AnimationClip* charaMotion, engine::AnimationClip* weaponMotion,
                                  WeaponForm weaponForm) {
  if (!charaMotion) return;
  for (const AssignedMotion& assigned : assignedMotions_)
    if (assigned.charaMotion.Get() == charaMotion) return;
  AssignedMotion slot;
  const size_t index = assignedMotions_.size();
  slot.slot = std::string("Dummy_Slot") + (index < 10 ? "0" : "") + std::to_string(index);
  slot.charaMotion = charaMotion;
  if (weaponAnimator_) slot.weaponMotion = weaponMotion;
  slot.weaponForm = weaponForm;
  assignedMotions_.push_back(std::move(slot));
}

void ActorAnimation::Update() {
  if (!isEnd_ && !animators_.empty() && isEnd()) FinishMotion();
}

void ActorAnimation::LateUpdate() { playedImmediatelyAfter_ = false; }

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::ActorAnimation> animationType;
}  // namespace
