#pragma once
// The per-character animation facade: animation sets played through the model's state machine
// (or its legacy animation component), facial clips on morph layer 0, the voice on the head
// joint with lip sync, eye look-at, pausing and the late-frame stepping of the rig dynamics.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chara/animation/AnimationSetTable.h"
#include "chara/animation/BlendShapeLipSyncher.h"
#include "chara/animation/MorphAnimation.h"
#include "chara/animation/MultiBlendShapeAnimator.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UIEvent.h"

namespace engine {
class Animation;
class Transform;
}  // namespace engine

namespace Corvel {
class ConstraintController;
class LookAtController;
class SpringManager;
class TransformLimitController;
}  // namespace Corvel

namespace CharacterModel {

// The persistent event of a state behaviour, with the state's information.
class BehaviourEventForThis : public engine::UIEvent<engine::AnimatorStateInfo> {};

// Raises an enter and an exit event for one named state of the controller.
class ExtensionAnimatorStateBehaviour : public engine::StateMachineBehaviour {
 public:
  explicit ExtensionAnimatorStateBehaviour(std::string stateName = {});
  ~ExtensionAnimatorStateBehaviour() override;

  const std::string& stateName() const { return _stateName; }
  // Null once the behaviour is gone.
  BehaviourEventForThis* stateEnterEvent() const { return _stateEnterEvent.get(); }
  BehaviourEventForThis* stateExitEvent() const { return _stateExitEvent.get(); }

  void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;
  void OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layer) override;

 private:
  std::string _stateName;
  int _stateNameHash = 0;
  std::unique_ptr<BehaviourEventForThis> _stateEnterEvent;
  std::unique_ptr<BehaviourEventForThis> _stateExitEvent;
};

class ExtensionAnimator : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "CharacterModel.ExtensionAnimator";
  static constexpr const char* kVoiceJointName = "joint_Head";
  static constexpr const char* kLegacyClipName = "anim";
  static constexpr int kFacialLayer = 0;
  static constexpr float kFacialCrossFadeSeconds = 0.1F;

  using AnimatorSetupHander =
      std::function<void(engine::Animator*, engine::AnimatorOverrideController*, AnimationSetTable*)>;
  using AnimatorPlayRequestHandler =
      std::function<void(engine::Animator*, engine::AnimatorOverrideController*, AnimationSetTable*, AnimationSetId)>;

  // Keeps the table; with a state machine and `overrideAnicon`, installs a private copy of the
  // override, calls `setupHandler` once and keeps `playRequestHandler` for every later play;
  // enables lip sync when the table has its sets.
  void SetupAnimator(AnimationSetTable* animationSetTable, const engine::AnimatorOverrideController* overrideAnicon,
                     AnimatorSetupHander setupHandler, AnimatorPlayRequestHandler playRequestHandler);
  // Records the id; plays the set's body clip (a legacy one as "anim"), not its facial clip.
  void PlayAnimationSet(AnimationSetId id);
  void SetupLipSync(const Corvel::LipSyncAnimationSetsData* data);

  // The first behaviour of the type whose state name is `stateName` (exact); null without one.
  template <class T = ExtensionAnimatorStateBehaviour>
  T* GetAnimatorStateBehaviour(std::string_view stateName) const {
    if (!_animator) return nullptr;
    for (T* behaviour : _animator->GetBehaviours<T>())
      if (behaviour->stateName() == stateName) return behaviour;
    return nullptr;
  }
  // Absent without a state machine.
  template <class T = ExtensionAnimatorStateBehaviour>
  std::optional<std::vector<T*>> GetAnimatorStateBehaviours() const {
    if (!_animator) return std::nullopt;
    return _animator->GetBehaviours<T>();
  }

  // Nothing for an id outside the facial table.
  void PlayFacial(FacialId id, bool looping);
  // On morph layer 0 over 0.1 s; records the clip's name, or no name when nothing played.
  void PlayFacial(Corvel::MorphAnimation* clip, bool looping);
  void StopFacial();

  // False without a voice source: the caller plays the voice elsewhere.
  bool PlayVoice(engine::AudioClip* clip);
  void StopVoice();
  void SetVoiceVolume(float volume);
  // 0 without a voice source.
  float GetVoiceVolume() const;
  void SetAudioMixerGroup(engine::AudioMixerGroup* group);

  // The weight is at least 0.01.
  void EnableEyeLookAt(float ratio);
  void DisableEyeLookAt();
  void SetEyeLookAtTarget(engine::Transform* target);
  // Looks at the position and drops a transform target.
  void SetEyeLookAtTarget(const engine::Vector3& position);
  void EnableDynamicsGroundCollision();
  void DisableDynamicsGroundCollision();

  // Negative speeds give 0; while paused the speed waits for ResumeAnimation.
  void SetAnimationSpeed(float speed);
  void PauseAnimation();
  void ResumeAnimation();
  // Constraints, transform limits, then spring bones: each when present and enabled.
  void UpdateDynamics();

  // Depth first, parent before children; null for a null node or name.
  static engine::Transform* FindTransformFirst(engine::Transform* node, const char* name);

  AnimationSetId lastRequestedAnimationSetId() const { return _lastRequestedAnimationSetId; }
  // Absent when the set was absent or had no body clip.
  const std::optional<std::string>& lastRequestedAnimationClipName() const { return _lastRequestedAnimationClipName; }
  // Absent when the last request played nothing.
  const std::optional<std::string>& lastRequestedFacialClipName() const { return _lastRequestedFacialClipName; }
  float currentAnimationSpeed() const { return _currentAnimationSpeed; }
  bool isPaused() const { return _isPaused; }

  engine::Animator* animator() const { return _animator.Get(); }
  engine::AnimatorOverrideController* overrideController() const { return _overrideAniconInstance.get(); }
  AnimationSetTable* table() const { return _animationSetTable.Get(); }
  engine::AudioSource* voiceSource() const { return _voiceAudioSource.Get(); }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  engine::Ref<engine::Animator> _animator;
  engine::Ref<Corvel::MultiBlendShapeAnimator> _blendShapeAnimator;
  engine::Ref<Corvel::BlendShapeLipSyncher> _lipSynker;
  engine::Ref<Corvel::LookAtController> _lookAtController;
  engine::Ref<engine::AudioSource> _voiceAudioSource;
  engine::Ref<Corvel::ConstraintController> _constraintController;
  engine::Ref<Corvel::TransformLimitController> _transformLimitController;
  engine::Ref<Corvel::SpringManager> _springManager;
  float _currentAnimationSpeed = 1;
  bool _isPaused = false;
  int _rapidComputeDynamicsCounter = 50;
  engine::Ref<AnimationSetTable> _animationSetTable;
  std::unique_ptr<engine::AnimatorOverrideController> _overrideAniconInstance;
  AnimatorPlayRequestHandler _aniconPlayRequiestHandler;
  AnimationSetId _lastRequestedAnimationSetId{};
  std::optional<std::string> _lastRequestedAnimationClipName;
  std::optional<std::string> _lastRequestedFacialClipName;
};

}  // namespace CharacterModel
