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

void ActorAnimation::LateUpdate() { playedImmediatelyAfter_ = false; }

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::ActorAnimation> animationType;
}  // namespace
