#pragma once
// The actor's motion playback over its model's animator: which motion plays, whether it has
// ended, the play lock, and whether a motion was started during the current frame.
#include <string>
#include <string_view>
#include <vector>

#include "battle/actors/ActorBehaviour.h"
#include "battle/actors/MotionState.h"
#include "data/battle/WeaponForm.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"

namespace Battle {

class ActorAnimation : public ActorBehaviour {
 public:
  enum class Flag : int32_t { B_DeadLoop = 1 };

  // Collects the animators under the model (inactive parts too); motions then play on them.
  void Initialize(engine::Transform* modelParent);
  void SetBool(Flag flag, bool value);
  static std::string_view StateName(MotionState state);
  static std::string_view FlagName(Flag flag);

  // Plays from the normalised time; a transition of -1 stands for the configured default. Does
  // nothing while `playLock` is held.
  void Play(MotionState state, bool lockPass = false, bool absorbOffset = false,
            BalancerMode balancerMode = BalancerMode::Normal, float normalizedTime = 0.0f,
            float transitionDuration = -1.0f);
  // The idle variant for the actor's ailments.
  MotionState GetIdleMotionState();

  MotionState currentState() const { return currentState_; }
  // Without animators, until FinishMotion; with them, once the first one's motion has run
  // through without fading.
  bool isEnd() const;
  bool playedImmediatelyAfter() const { return playedImmediatelyAfter_; }
  float lastNormalizedTime() const { return lastNormalizedTime_; }
  float lastTransitionDuration() const { return lastTransitionDuration_; }
  int playCount() const { return playCount_; }
  // The motion last played has reached its end: raises `onAnimationFinish` once.
  void FinishMotion();

  // Clips an action script will play, assigned ahead of time: each character clip once, to the
  // next free slot "Dummy_SlotNN"; with a weapon animator, the weapon clip goes to the same slot.
  struct AssignedMotion {
    std::string slot;
    engine::Ref<engine::AnimationClip> charaMotion;
    engine::Ref<engine::AnimationClip> weaponMotion;
    WeaponForm weaponForm = WeaponForm::Long;
  };
  void AssignMotion(engine::AnimationClip* charaMotion, engine::AnimationClip* weaponMotion, WeaponForm weaponForm);
  const std::vector<AssignedMotion>& assignedMotions() const { return assignedMotions_; }
  engine::Animator* weaponAnimator() const { return weaponAnimator_.Get(); }
  void SetWeaponAnimator(engine::Animator* animator) { weaponAnimator_ = animator; }

  bool playLock = false;
  bool resetMotionSpeedLock = false;
  // Seconds a transition of -1 stands for.
  float defaultTransitionDuration = 0.1f;

 protected:
  void Update() override;
  void LateUpdate() override;

 private:
  MotionState currentState_ = MotionState::None;
  bool isEnd_ = false;
  bool playedImmediatelyAfter_ = false;
  float lastNormalizedTime_ = 0.0f;
  float lastTransitionDuration_ = 0.0f;
  int playCount_ = 0;
  std::vector<engine::Ref<engine::Animator>> animators_;
  std::vector<AssignedMotion> assignedMotions_;
  engine::Ref<engine::Animator> weaponAnimator_;
};

}  // namespace Battle
