#pragma once
// What the character animator needs of the part-visibility player on its object: play a
// bundle's on-off animation on the skin clock, its enable flag and its frame rate. The
// part-visibility controller implements it; the animation data is its own asset type.
#include <memory>

#include "chara/animation/IAnimationSyncSource.h"
#include "engine/Object.h"

namespace Corvel {

class IOnOffPartsPlayer {
 public:
  virtual ~IOnOffPartsPlayer() = default;
  virtual bool EnableAnimation() const = 0;
  virtual void SetEnableAnimation(bool enable) = 0;
  virtual float CurrentFrameRate() const = 0;
  // None stops what plays.
  virtual void PlaySynchedAnimation(engine::Object* onOffPartsAnimation, std::shared_ptr<IAnimationSyncSource> source) = 0;
};

// The on-off animation asset: rebuilds its cached lookup once its set is loaded.
class IOnOffPartsAnimation {
 public:
  virtual ~IOnOffPartsAnimation() = default;
  virtual void RecacheInternalData() = 0;
};

}  // namespace Corvel
