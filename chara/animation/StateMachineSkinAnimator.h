#pragma once
// A skin animator over the engine's state-machine component, one layer. The kit keeps its own
// clock (in lengths of the playing clip) and the engine follows it: the state is replayed at the
// kit's time whenever that is set, which realigns the engine each loop. The controller must have
// a state named like each of its clips.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chara/animation/ISkinAnimator.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animator.h"

namespace Corvel {

class StateMachineSkinAnimator : public ISkinAnimator {
 public:
  static constexpr int DefaultAnimationLayer = 0;

  class StateMachineAnimationSyncSource : public IAnimationSyncSource {
   public:
    std::string Name() const override;
    bool Enabled() const override { return static_cast<bool>(activeClip); }
    float Time() const override { return normalizedPlaybackTime * Length(); }
    // Nothing while the clip has no length.
    void SetTime(float time) override;
    float NormalizedTime() const override { return normalizedPlaybackTime; }
    // Replays the state at that time.
    void SetNormalizedTime(float value) override;
    float Length() const override;
    float Speed() const override;
    void SetSpeed(float speed) override;
    engine::WrapMode WrapMode() const override { return wrapMode; }
    void SetWrapMode(engine::WrapMode mode) override { wrapMode = mode; }

    // The kit's clock step: a looping clip wraps below 1 and replays the state there; others
    // run past 1 (a time beyond the length).
    void Update(float deltaTime);

    engine::Ref<engine::Animator> stateMachineAnimator;
    engine::Ref<engine::AnimationClip> activeClip;
    float normalizedPlaybackTime = 0;
    engine::WrapMode wrapMode = engine::WrapMode::Once;
  };

  // None when the object is null or has no state-machine component; the layer count is ignored.
  static std::unique_ptr<StateMachineSkinAnimator> Create(engine::SceneObject* object, int layerCount);

  // The engine's cross-fade share of the clip playing so far for a cross-fade time; none to play
  // without blending (a time or a length of 0.001 s or less).
  static std::optional<float> NormalizedCrossFadeDuration(float crossFadeTime, float length);

  int LayerCount() const override { return 1; }
  std::shared_ptr<IAnimationSyncSource> GetSyncSource(int layer) const override;
  // As cached when made.
  std::vector<std::string> GetAnimationNames() const override { return animationNames; }
  // The clip already active plays on untouched, its wrap mode kept.
  bool Play(int layer, std::string_view animationName, engine::WrapMode wrapMode, float crossFadeTime) override;
  void Update(float deltaTime) override { syncSource->Update(deltaTime); }
  void AddClip(engine::AnimationClip*) override {}
  void RemoveClip(engine::AnimationClip*) override {}
  void RemoveClip(std::string_view) override {}
  std::vector<engine::AnimationClip*> GetAnimationClips() const override { return {}; }

  engine::Ref<engine::Animator> animator;
  std::shared_ptr<StateMachineAnimationSyncSource> syncSource;
  std::vector<std::string> animationNames;
};

}  // namespace Corvel
