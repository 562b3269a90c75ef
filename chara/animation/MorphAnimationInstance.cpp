/*
 * Plays one morph clip with a single clock and a single weight. SetAnimation resets the clock and
 * the fade state, and each Update moves both on by one fixed step, or takes the clock from the
 * sync source when there is one. One countdown, blendTimeRemaining, serves both fades, and
 * isFadingOut picks the direction.
 */
#include "chara/animation/MorphAnimationInstance.h"

#include <algorithm>

#include "chara/animation/AnimationTrack.h"

namespace Corvel {

void MorphAnimationInstance::SetAnimation(MorphAnimation* newAnimation, float blendTime, bool looping,
                                          std::shared_ptr<IAnimationSyncSource> source, float scale) {
  // A blendTime of 30 frames gives 0.5 s, and so an inverseBlendDuration of 2.
  const float seconds = blendTime * InversePlaybackFrameRate;
  animation = newAnimation;
  weight = seconds > 0 ? 0.0F : 1.0F;
  curTime = 0;
  blendTimeRemaining = seconds;
  inverseBlendDuration = seconds > 0 ? 1.0F / seconds : 0.0F;
  syncSource = std::move(source);
  isLooping = looping;
  timeScale = scale;
  isFadingOut = false;
}

void MorphAnimationInstance::FadeOut(float fadeTime) {
  blendTimeRemaining = fadeTime;
  if (fadeTime > 0) {
    inverseBlendDuration = 1.0F / fadeTime;
  } else {
    weight = 0;
    inverseBlendDuration = 0;
  }
  isFadingOut = true;
}

void MorphAnimationInstance::Update() {
  const MorphAnimation* clip = animation.Get();
  if (!clip) return;
  if (blendTimeRemaining > 0) {
    blendTimeRemaining = std::max(blendTimeRemaining - InversePlaybackFrameRate, 0.0F);
    // With 0.25 s left of a 0.5 s fade, w is 0.5. The countdown stops at exactly 0, so the last
    // step leaves the weight at exactly 0 or 1.
    const float w = std::clamp(blendTimeRemaining * inverseBlendDuration, 0.0F, 1.0F);
    weight = isFadingOut ? w : 1 - w;
  }
  if (syncSource) {
    curTime = syncSource->Time();
    // A looping clip wraps the source's time by its own length. Otherwise the source's wrap mode
    // and length decide, and a mode not named here leaves the time as it came.
    if (isLooping) {
      curTime = AnimationTrack::WrapTime(curTime, clip->length);
    } else if (syncSource->WrapMode() == engine::WrapMode::Loop) {
      curTime = AnimationTrack::WrapTime(curTime, syncSource->Length());
    } else if (syncSource->WrapMode() == engine::WrapMode::ClampForever) {
      curTime = std::min(curTime, syncSource->Length());
    }
    return;
  }
  curTime += InversePlaybackFrameRate;
  curTime = isLooping ? AnimationTrack::WrapTime(curTime, clip->length) : std::min(curTime, clip->length);
}

bool MorphAnimationInstance::IsPlaying() const {
  const MorphAnimation* clip = animation.Get();
  return clip && !isFadingOut && (isLooping || curTime < clip->length);
}

float MorphAnimationInstance::NormalizedTime() const {
  const MorphAnimation* clip = animation.Get();
  return clip && clip->length > 0 ? curTime / clip->length : 0.0F;
}

void MorphAnimationInstance::SetNormalizedTime(float value) {
  if (const MorphAnimation* clip = animation.Get()) curTime = clip->length * value;
}

}  // namespace Corvel
