/*
 * The front entry of the queue is the one playing, and one clock, in the units of an animation's
 * length, measures it. Setting that clock does not advance the queue; AdvanceAnimationQueue has to
 * be called for a finished head to leave.
 */
#include "chara/animation/SubAnimControllerBase.h"

namespace Corvel {

void SubAnimControllerBase::Awake() {
  mAnimationQueue.clear();
  if (const engine::TextAsset* initial = initialAnimation.Get())
    InternalPlay(initial->Name(), initialAnimationWrapMode, initialSkinAnimationToSyncWith);
}

float SubAnimControllerBase::NormalizedTime() const {
  if (mAnimationQueue.empty()) return 0;
  const AnimationBase* head = mAnimationQueue.front().mAnimation.Get();
  return head && head->length > 0 ? mAnimationTime / head->length : 0.0F;
}

// Cleared first, so that an empty queue or a missing animation leaves the clock at 0.
void SubAnimControllerBase::SetNormalizedTime(float value) {
  mAnimationTime = 0;
  if (mAnimationQueue.empty()) return;
  if (const AnimationBase* head = mAnimationQueue.front().mAnimation.Get()) mAnimationTime = head->length * value;
}

void SubAnimControllerBase::SetCurrentAnimationWrapMode(engine::WrapMode mode) {
  if (mAnimationQueue.empty()) return;
  QueuedAnimation& head = mAnimationQueue.front();
  head.mWrapMode = mode;
  if (AnimationBase* animation = head.mAnimation.Get()) animation->wrapMode = mode;
}

// Drops at most one entry a call, and the overshoot is lost: a head of length 2 at time 2.3 hands
// over at 0, not 0.3. A missing animation that does not loop leaves at once.
void SubAnimControllerBase::AdvanceAnimationQueue() {
  if (mAnimationQueue.empty()) return;
  const QueuedAnimation& head = mAnimationQueue.front();
  const AnimationBase* animation = head.mAnimation.Get();
  if (head.mWrapMode == engine::WrapMode::Loop || (animation && mAnimationTime < animation->length)) return;
  mAnimationTime = 0;
  mAnimationQueue.pop_front();
  if (!mAnimationQueue.empty())
    if (AnimationBase* next = mAnimationQueue.front().mAnimation.Get()) next->wrapMode = mAnimationQueue.front().mWrapMode;
}

}  // namespace Corvel
