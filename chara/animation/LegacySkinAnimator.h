#pragma once
// A skin animator over the engine's legacy animation component, one sync source per layer; each
// source reads the state last played on its layer. The engine advances the states itself.
#include <memory>
#include <string>
#include <vector>

#include "chara/animation/ISkinAnimator.h"
#include "engine/SceneObject.h"
#include "engine/animation/Animation.h"

namespace Corvel {

class LegacySkinAnimator : public ISkinAnimator {
 public:
  // Reads 0 (default) and ignores its setters while its layer has no live active state.
  class LegacySkinAnimationSyncSource : public IAnimationSyncSource {
   public:
    std::string Name() const override { return activeStateName; }
    bool Enabled() const override;
    float Time() const override;
    void SetTime(float time) override;
    float NormalizedTime() const override;
    void SetNormalizedTime(float value) override;
    float Length() const override;
    float Speed() const override;
    void SetSpeed(float speed) override;
    engine::WrapMode WrapMode() const override;
    void SetWrapMode(engine::WrapMode mode) override;

    std::weak_ptr<engine::AnimationState> activeState;
    std::string activeStateName;
  };

  // None when the object is null or has no legacy animation component; no layers below 1.
  static std::unique_ptr<LegacySkinAnimator> Create(engine::SceneObject* object, int layerCount);

  int LayerCount() const override { return static_cast<int>(syncSourceLayers.size()); }
  std::shared_ptr<IAnimationSyncSource> GetSyncSource(int layer) const override;
  std::vector<std::string> GetAnimationNames() const override;
  bool Play(int layer, std::string_view animationName, engine::WrapMode wrapMode, float crossFadeTime) override;
  void Update(float) override {}
  void AddClip(engine::AnimationClip* clip) override;
  void RemoveClip(engine::AnimationClip* clip) override;
  void RemoveClip(std::string_view clipName) override;
  std::vector<engine::AnimationClip*> GetAnimationClips() const override;

  engine::Ref<engine::Animation> animator;
  std::vector<std::shared_ptr<LegacySkinAnimationSyncSource>> syncSourceLayers;
};

}  // namespace Corvel
