#pragma once
// The per-character animation facade: animation sets played through the model's animator or
// its legacy animation component, facial clips, pausing, eye look and the voice source.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "chara/animation/AnimationSetTable.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorOverrideController.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animation;
}

namespace Corvel {

// Behaviour of an animator state that tells listeners each time the state is entered.
class ExtensionAnimatorStateBehaviour : public engine::StateMachineBehaviour {
 public:
  engine::Event<const engine::AnimatorStateInfo&> stateEnterEvent;
  void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& info, int) override { stateEnterEvent.Invoke(info); }
};

class ExtensionAnimator : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.ExtensionAnimator";

  using SetupHandler =
      std::function<void(engine::Animator*, engine::AnimatorOverrideController*, const AnimationSetTable*)>;
  using PlayRequest =
      std::function<void(engine::Animator*, engine::AnimatorOverrideController*, const AnimationSetTable*, int32_t)>;

  // Keeps the table; with an animator and `anicon`, installs a private copy of the override on
  // it, calls `setupHandler` once and keeps `playRequest` for every later play.
  void SetupAnimator(AnimationSetTable* table, const engine::AnimatorOverrideController* anicon,
                     SetupHandler setupHandler, PlayRequest playRequest);

  // Records the id; plays nothing without table, beyond it, or for a set without body clip.
  void PlayAnimationSet(int32_t id);
  int32_t currentAnimationSetId() const { return currentSet_; }
  // The facial clip of that id of the table's facial table, when there is one.
  void PlayFacial(int32_t facialId, bool looping);
  // Plays the clip on the first blend-shape layer with a 0.1 s cross-fade.
  void PlayFacial(engine::AnimationClip* clip, bool looping);
  engine::AnimationClip* currentFacial() const { return facial_.Get(); }
  bool facialLooping() const { return facialLooping_; }
  float facialFadeSeconds() const { return facialFade_; }

  void PauseAnimation();
  void ResumeAnimation();
  bool isPaused() const { return paused_; }

  // Eye look-at weight, at least 0.01.
  void EnableEyeLookAt(float ratio);
  void SetEyeLookAtTarget(const engine::Vector3& position);
  float eyeLookAtWeight() const { return eyeWeight_; }
  const engine::Vector3& eyeLookAtTarget() const { return eyeTarget_; }

  void PlayVoice(engine::AudioClip* clip);
  void StopVoice();
  // 0 without a voice source.
  float GetVoiceVolume() const;
  void SetVoiceVolume(float volume);

  engine::Animator* animator() const { return animator_.Get(); }
  engine::AnimatorOverrideController* overrideController() const { return copy_.get(); }
  const AnimationSetTable* table() const { return table_.Get(); }

  // The first behaviour of the type on the animator whose state is `stateName`, or null.
  template <class T = ExtensionAnimatorStateBehaviour>
  T* GetAnimatorStateBehaviour(std::string_view stateName) const {
    if (!animator_) return nullptr;
    for (engine::StateMachineBehaviour* b : animator_->GetBehaviours(stateName))
      if (auto* typed = dynamic_cast<T*>(b)) return typed;
    return nullptr;
  }

  static void DescribeFields(auto& f) { f.Field("voiceSource", &ExtensionAnimator::voiceSource_); }

 protected:
  void Awake() override;

 private:
  void FindParts();

  engine::Ref<engine::Animator> animator_;
  engine::Ref<engine::Animation> legacy_;
  engine::Ref<engine::AudioSource> voiceSource_;
  engine::Ref<AnimationSetTable> table_;
  std::unique_ptr<engine::AnimatorOverrideController> copy_;
  PlayRequest playRequest_;
  int32_t currentSet_ = 0;
  engine::Ref<engine::AnimationClip> facial_;
  bool facialLooping_ = false;
  float facialFade_ = 0;
  bool paused_ = false;
  float pausedSpeed_ = 1;
  float eyeWeight_ = 0;
  engine::Vector3 eyeTarget_;
};

}  // namespace Corvel
