#pragma once
// The base of a component that plays kit animation data through a queue with its own clock.
// Subclasses say how a named animation is played or queued; the base keeps the queue, the
// time and the speed.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "chara/animation/AnimationBase.h"
#include "engine/Behaviour.h"
#include "engine/TextAsset.h"

namespace Corvel {

class SubAnimControllerBase : public engine::Behaviour {
 public:
  struct QueuedAnimation {
    engine::Ref<AnimationBase> mAnimation;
    engine::WrapMode mWrapMode = engine::WrapMode::Once;
    std::string mSkinAnimationToSyncWith;
    // Empty without an animation.
    std::string Name() const { return mAnimation ? mAnimation->Name() : std::string(); }
  };

  bool Play(std::string_view name) { return InternalPlay(name, engine::WrapMode::Default, {}); }
  bool Play(std::string_view name, std::string_view inSkinAnimToSyncWith) {
    return InternalPlay(name, engine::WrapMode::Default, inSkinAnimToSyncWith);
  }
  bool Play(std::string_view name, engine::WrapMode mode) { return InternalPlay(name, mode, {}); }
  bool PlayQueued(std::string_view name) { return InternalPlayQueued(name, engine::WrapMode::Default, {}); }
  bool PlayQueued(std::string_view name, std::string_view inSkinAnimToSyncWith) {
    return InternalPlayQueued(name, engine::WrapMode::Default, inSkinAnimToSyncWith);
  }
  bool PlayQueued(std::string_view name, engine::WrapMode mode) { return InternalPlayQueued(name, mode, {}); }
  void Stop() { mAnimationQueue.clear(); }
  bool IsPlaying() const { return !mAnimationQueue.empty(); }

  float AnimationTime() const { return mAnimationTime; }
  void SetAnimationTime(float time) { mAnimationTime = time; }
  float Speed() const { return mAnimationSpeed; }
  void SetSpeed(float speed) { mAnimationSpeed = speed; }
  // In lengths of the head animation; 0 with an empty queue or a head of no length.
  float NormalizedTime() const;
  void SetNormalizedTime(float value);
  void SetCurrentAnimationWrapMode(engine::WrapMode mode);

  std::vector<engine::Ref<engine::TextAsset>> animationAssets;
  engine::Ref<engine::TextAsset> initialAnimation;
  engine::WrapMode initialAnimationWrapMode = engine::WrapMode::Loop;
  std::string initialSkinAnimationToSyncWith;

 protected:
  // Plays the initial animation, when there is one.
  void Awake() override;
  virtual bool InternalPlay(std::string_view inAnimationName, engine::WrapMode inWrapMode,
                            std::string_view inSkinAnimToSyncWith) = 0;
  virtual bool InternalPlayQueued(std::string_view inAnimationName, engine::WrapMode inWrapMode,
                                  std::string_view inSkinAnimToSyncWith) = 0;
  // On a non-empty queue: a head that loops, or whose time is not over, stays; otherwise the
  // time restarts and the next entry takes its queued wrap mode.
  void AdvanceAnimationQueue();

  std::deque<QueuedAnimation> mAnimationQueue;
  float mAnimationTime = 0;
  float mAnimationSpeed = 0;
};

}  // namespace Corvel
