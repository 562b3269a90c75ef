#pragma once
// The actor's motion playback over its model's animator: which motion plays, whether it has
// ended, the play lock, and whether a motion was started during the current frame.
#include "battle/actors/ActorBehaviour.h"
#include "battle/actors/MotionState.h"

namespace Battle {

class ActorAnimation : public ActorBehaviour {
 public:
  // Plays from the normalised time; a transition of -1 stands for the configured default. Does
  // nothing while `playLock` is held.
  void Play(MotionState state, bool lockPass = false, bool absorbOffset = false,
            BalancerMode balancerMode = BalancerMode::Normal, float normalizedTime = 0.0f,
            float transitionDuration = -1.0f);
  // The idle variant for the actor's ailments.
  MotionState GetIdleMotionState();

  MotionState currentState() const { return currentState_; }
  bool isEnd() const { return isEnd_; }
  bool playedImmediatelyAfter() const { return playedImmediatelyAfter_; }
  float lastNormalizedTime() const { return lastNormalizedTime_; }
  float lastTransitionDuration() const { return lastTransitionDuration_; }
  int playCount() const { return playCount_; }
  // The motion last played has reached its end: raises `onAnimationFinish` once.
  void FinishMotion();

  bool playLock = false;
  bool resetMotionSpeedLock = false;

 protected:
  void LateUpdate() override;

 private:
  MotionState currentState_ = MotionState::None;
  bool isEnd_ = false;
  bool playedImmediatelyAfter_ = false;
  float lastNormalizedTime_ = 0.0f;
  float lastTransitionDuration_ = 0.0f;
  int playCount_ = 0;
};

}  // namespace Battle
