#pragma once
// A stand-alone morph playback with a fade in and a fade out, stepped at a fixed 1/60 s per
// update (not the frame time). Blend times given to SetAnimation count frames of 1/60 s; the
// fade-out time counts seconds.
#include <memory>

#include "chara/animation/IAnimationSyncSource.h"
#include "chara/animation/MorphAnimation.h"

namespace Corvel {

class MorphAnimationInstance {
 public:
  static constexpr float InversePlaybackFrameRate = 1.0F / 60.0F;

  MorphAnimationInstance() = default;
  MorphAnimationInstance(MorphAnimation* animation, float blendTime, bool looping,
                         std::shared_ptr<IAnimationSyncSource> syncSource) {
    SetAnimation(animation, blendTime, looping, std::move(syncSource), 1);
  }

  void SetAnimation(MorphAnimation* animation, float blendTime, bool looping,
                    std::shared_ptr<IAnimationSyncSource> syncSource, float timeScale);
  void Clear() { *this = MorphAnimationInstance(); }
  void FadeOut(float fadeTime);
  void Copy(const MorphAnimationInstance& source) { *this = source; }
  void Update();

  bool IsPlaying() const;
  bool IsFadingOut() const { return isFadingOut; }
  MorphAnimation* Animation() const { return animation.Get(); }
  bool HasAnimation() const { return static_cast<bool>(animation); }
  float NormalizedTime() const;
  void SetNormalizedTime(float value);

  float weight = 0;
  float curTime = 0;
  bool isLooping = false;
  float timeScale = 1;  // kept and copied; playback does not apply it
  std::shared_ptr<IAnimationSyncSource> syncSource;
  engine::Ref<MorphAnimation> animation;
  float inverseBlendDuration = 0;
  float blendTimeRemaining = 0;
  bool isFadingOut = false;
};

}  // namespace Corvel
