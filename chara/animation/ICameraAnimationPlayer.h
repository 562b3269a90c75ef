#pragma once
// What the character animator needs of the camera animator on its object: play a bundle's
// camera animation on the skin clock, its enable flag and its frame rate. The camera animator
// implements it; the animation data is its own asset type.
#include <memory>

#include "chara/animation/IAnimationSyncSource.h"
#include "engine/Object.h"

namespace Corvel {

class ICameraAnimationPlayer {
 public:
  virtual ~ICameraAnimationPlayer() = default;
  virtual bool EnableAnimation() const = 0;
  virtual void SetEnableAnimation(bool enable) = 0;
  virtual float CurrentFrameRate() const = 0;
  // None stops what plays.
  virtual void PlaySynchedAnimation(engine::Object* cameraAnimation, std::shared_ptr<IAnimationSyncSource> source) = 0;
};

}  // namespace Corvel
