#pragma once
// The actor's motion playback over its model's and weapon's animators, driven together: motion
// states named by a fixed enumeration, placeholder slots for the clips of action scripts, the
// play lock, the motion's own speed times the battle speed, and the end of each motion reported
// once. Without animators (a headless actor) the requested motion is what it reads, and its end
// comes through FinishMotion.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/actors/ActorBehaviour.h"
#include "battle/actors/MotionState.h"
#include "chara/animation/AnimatorList.h"
#include "data/battle/WeaponForm.h"
#include "engine/Event.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"

namespace Corvel {
class MorphAnimation;
class CharaAnimator;
}  // namespace Corvel
namespace CharacterModel {
class ExtensionAnimator;
}

namespace Battle {

class AbsorbMotionOffset;
class MotionBalancer;

class ActorAnimation : public ActorBehaviour {
 public:
  enum class Flag : uint8_t { B_Long = 0, B_DeadLoop = 1, _Length = 2, _Unknown = 2 };
  // The index into the animator list.
  enum class MotionType : uint8_t { Body = 0, Weapon = 1 };

  static constexpr float TRANSITION_DURATION_UNSET = -1.0f;

  // Collects the animators under the model (child depth 1); motions then play on them.
  void Initialize(engine::Transform* modelParent);
  void SetBool(Flag flag, bool value);
  static std::string_view StateName(MotionState state);
  static std::string_view FlagName(Flag flag);
  // The animator hash of "Base Layer.{state}" and of a flag's name, from tables built once.
  static int StateHash(MotionState state);
  static int FlagHash(Flag flag);
  static MotionState HashToState(int fullPathHash);

  // Plays from the normalised time; a transition of -1 stands for the configured default. Does
  // nothing while `playLock` is held, unless `lockPass`.
  void Play(MotionState state, bool lockPass = false, bool absorbOffset = false,
            BalancerMode balancerMode = BalancerMode::Normal, float normalizedTime = 0.0f,
            float transitionDuration = TRANSITION_DURATION_UNSET);
  // Plays the slot holding `clip`; nothing for a clip without a slot.
  void PlaySlot(const engine::AnimationClip* clip, bool lockPass = false, bool absorbOffset = false,
                BalancerMode balancerMode = BalancerMode::Normal, float normalizedTime = 0.0f,
                float transitionDuration = TRANSITION_DURATION_UNSET);
  // The idle variant for the actor's ailments.
  MotionState GetIdleMotionState();

  // --- what plays --------------------------------------------------------------------------
  MotionState currentState() const;
  float originalNormalizedTime() const;
  // Wrapped into 0 … 1 when the clip loops.
  float normalizedTime() const;
  bool isLoopClip() const;
  // Without animators, until FinishMotion; with them, once the current state has run a pass
  // (never in the frame of a play: the animators enter it at their next evaluation).
  bool isEnd() const;
  float originalDeltaTime() const;
  float deltaTime() const;
  std::string ClipName(MotionType type) const;
  bool playedImmediatelyAfter() const { return playedImmediatelyAfter_; }
  MotionState lastPlayState() const { return lastPlayState_; }
  float lastNormalizedTime() const { return lastNormalizedTime_; }
  float lastTransitionDuration() const { return lastTransitionDuration_; }
  int playCount() const { return playCount_; }
  // The motion last played has reached its end: raises `onAnimationFinish` once.
  void FinishMotion();

  // --- speed -------------------------------------------------------------------------------
  // The motion's own speed; the animators run at it times the battle speed.
  float motionSpeed = 1.0f;
  void SetMotionSpeed(float speed);
  void ResetMotionSpeed();
  float calcSpeed() const;
  std::vector<float> animatorSpeed() const { return animator_.speeds(); }
  void UpdateSpeed();
  void UpdateBattleSpeed(float value);
  // Speed 0, then 1, on every animator regardless of the motion and battle speeds.
  void Pause();
  void Resume();
  // Called at the start of every Play, after the motion speed is reset (from Awake on).
  engine::Event<>& callbackPlay() { return callbackPlay_; }

  // --- placeholder slots -------------------------------------------------------------------
  // Clips an action script will play, assigned ahead of time: each character clip once, to the
  // next free slot "Dummy_SlotNN"; with a weapon animator, the weapon clip goes to the same slot.
  struct AssignedMotion {
    std::string slot;
    engine::Ref<engine::AnimationClip> charaMotion;
    engine::Ref<engine::AnimationClip> weaponMotion;
    WeaponForm weaponForm = WeaponForm::Long;
  };
  // A clip past the 50 slots is refused with a log line.
  void AssignMotion(engine::AnimationClip* charaMotion, engine::AnimationClip* weaponMotion, WeaponForm weaponForm);
  void AssignWeaponMotion(std::string_view clipName, engine::AnimationClip* weaponMotion, WeaponForm weaponForm);
  const std::vector<AssignedMotion>& assignedMotions() const { return assignedMotions_; }
  // The slot state of a clip; _Unknown without one.
  MotionState SlotOf(const engine::AnimationClip* clip) const;

  // --- motion viewer: arbitrary clips through slot 49 ---------------------------------------
  MotionState AssignMotionAtFreeSlot(engine::AnimationClip* charaMotion, engine::AnimationClip* weaponMotion,
                                     WeaponForm form);
  void Play(engine::AnimationClip* charaMotion, engine::AnimationClip* weaponMotion, bool absorbOffset,
            WeaponForm form, float normalizedTime, float transitionDuration, BalancerMode balancerMode);
  void CrossFade(engine::AnimationClip* charaMotion, engine::AnimationClip* weaponMotion, bool absorbOffset,
                 WeaponForm form, float normalizedTime);

  // --- weapon and facade --------------------------------------------------------------------
  // Adds the weapon's animators and fills its "Dummy_" placeholders with `defaultClip`.
  void AddWeaponAnimator(engine::Transform* animatorTransform, engine::AnimationClip* defaultClip);
  void RemoveWeaponAnimation() {}
  engine::Animator* weaponAnimator() const { return weaponAnimator_.Get(); }
  // The weapon's animator joins the list as its second element.
  void SetWeaponAnimator(engine::Animator* animator);
  void PlayFacial(Corvel::MorphAnimation* facialClip, bool looping);
  const CharacterModel::AnimatorList& animator() const { return animator_; }
  CharacterModel::ExtensionAnimator* extensionAnimator() const;
  AbsorbMotionOffset* absorbMotionOffset();
  MotionBalancer* motionBalancer();

  bool playLock = false;
  bool resetMotionSpeedLock = false;

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  MotionState OptimizedState(MotionState state) const;
  void PlayAfter(MotionState state, bool absorbOffset, BalancerMode balancerMode);
  float ResolveTransition(float transitionDuration) const;
  bool hasAnimators() const { return animator_.count() > 0; }

  CharacterModel::AnimatorList animator_;
  engine::Ref<CharacterModel::ExtensionAnimator> extensionAnimator_;
  engine::Ref<Corvel::CharaAnimator> zvAnimator_;
  engine::Ref<AbsorbMotionOffset> absorbMotionOffset_;
  engine::Ref<MotionBalancer> motionBalancer_;
  // The object's subtree version when each was last looked for in vain (see KeptSibling).
  uint64_t absorbMotionOffsetAbsentAt_ = ~uint64_t{0};
  uint64_t motionBalancerAbsentAt_ = ~uint64_t{0};
  MotionState lastPlayState_ = MotionState::_Unknown;
  // What the last play asked the animators for (after the long-weapon substitution).
  MotionState played_ = MotionState::_Unknown;
  bool stateFinish_ = false;
  bool playedImmediatelyAfter_ = false;
  float lastNormalizedTime_ = 0.0f;
  float lastTransitionDuration_ = 0.0f;
  int playCount_ = 0;
  engine::Event<> callbackPlay_;
  // Set by Awake: each Play resets the motion speed first, ahead of callbackPlay's listeners.
  bool playResetsSpeed_ = false;
  engine::Event<float>::Token battleSpeedToken_ = 0;
  std::vector<AssignedMotion> assignedMotions_;
  engine::Ref<engine::Animator> weaponAnimator_;
};

}  // namespace Battle
