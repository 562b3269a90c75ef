#pragma once
// The kit's view of an engine animation component: layers, each with the clock its followers
// read, clips by name, and play with a wrap mode and a cross-fade.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "chara/animation/IAnimationSyncSource.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationCurve.h"

namespace Corvel {

class ISkinAnimator {
 public:
  virtual ~ISkinAnimator() = default;

  virtual int LayerCount() const = 0;
  // None out of range (except on the null animator, whose source serves every layer).
  virtual std::shared_ptr<IAnimationSyncSource> GetSyncSource(int layer) const = 0;
  virtual std::vector<std::string> GetAnimationNames() const = 0;
  virtual bool Play(int layer, std::string_view animationName, engine::WrapMode wrapMode, float crossFadeTime) = 0;
  virtual void Update(float deltaTime) = 0;
  virtual void AddClip(engine::AnimationClip* clip) = 0;
  virtual void RemoveClip(engine::AnimationClip* clip) = 0;
  virtual void RemoveClip(std::string_view clipName) = 0;
  virtual std::vector<engine::AnimationClip*> GetAnimationClips() const = 0;
};

}  // namespace Corvel
