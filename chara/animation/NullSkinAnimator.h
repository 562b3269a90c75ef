/*
 * Answers queries with empty, zero or default results and ignores commands, so a caller can query
 * and drive it without a special case. Play reports false, and setting the clock's time, speed or
 * wrap mode has no effect. The one thing it holds is a shared clock, which GetSyncSource hands out
 * for whatever layer number it gets, even though the layer count is 0.
 */
#pragma once
// The skin animator used before a real one is found: nothing plays, every layer's clock reads 0.
#include <memory>

#include "chara/animation/ISkinAnimator.h"

namespace Corvel {

class NullSkinAnimator : public ISkinAnimator {
 public:
  class NullAnimationSyncSource : public IAnimationSyncSource {
   public:
    std::string Name() const override { return {}; }
    bool Enabled() const override { return false; }
    float Time() const override { return 0; }
    void SetTime(float) override {}
    float NormalizedTime() const override { return 0; }
    void SetNormalizedTime(float) override {}
    float Length() const override { return 0; }
    float Speed() const override { return 0; }
    void SetSpeed(float) override {}
    engine::WrapMode WrapMode() const override { return engine::WrapMode::Default; }
    void SetWrapMode(engine::WrapMode) override {}
  };

  int LayerCount() const override { return 0; }
  std::shared_ptr<IAnimationSyncSource> GetSyncSource(int) const override { return syncSource; }
  std::vector<std::string> GetAnimationNames() const override { return {}; }
  bool Play(int, std::string_view, engine::WrapMode, float) override { return false; }
  void Update(float) override {}
  void AddClip(engine::AnimationClip*) override {}
  void RemoveClip(engine::AnimationClip*) override {}
  void RemoveClip(std::string_view) override {}
  std::vector<engine::AnimationClip*> GetAnimationClips() const override { return {}; }

  // Created with the animator so that GetSyncSource has a clock to return; a shared copy held
  // elsewhere keeps it alive after the animator is gone.
  std::shared_ptr<NullAnimationSyncSource> syncSource = std::make_shared<NullAnimationSyncSource>();
};

}  // namespace Corvel
