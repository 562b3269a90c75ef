#pragma once
// The playback clock of one playing kit animation: it advances by the engine's frame time, or
// follows the time of a sync source (the skin animation it must stay in step with).
#include <memory>

#include "chara/animation/AnimationBase.h"
#include "chara/animation/IAnimationSyncSource.h"

namespace Corvel {

class AnimationTrack {
 public:
  void Restart() { currentTime = 0; }
  // A missing source makes the track free-running; the time is kept either way.
  void SyncToAnimation(std::shared_ptr<IAnimationSyncSource> source) {
    synchedAnimation = std::move(source);
    isSynching = synchedAnimation != nullptr;
  }
  void StopSynching() {
    synchedAnimation.reset();
    isSynching = false;
  }
  // Once per frame, by the player that owns the track. A looping time wraps into (0, length]:
  // a time equal to the length stays the length. A looping track of no length (its own or its
  // source's) stays at 0.
  void Update(const AnimationBase* animation);

  // Wraps a looping time into (0, length]; 0 for a length of 0 or less.
  static float WrapTime(float time, float length);

  bool isLooping = false;
  float currentTime = 0;
  bool isSynching = false;
  std::shared_ptr<IAnimationSyncSource> synchedAnimation;
};

}  // namespace Corvel
