/*
 * Runs two track slots so that one animation can fade out while another fades in. A cross-fade
 * marks the main track as fading out, moves mainTrackIndex to the other slot and starts the new
 * animation there. Update then advances the clocks, moves the weights and frees a slot whose fade
 * out is done. The fade time and rate belong to the layer, not to a track, so a new fade replaces
 * the one still running.
 */
#include "chara/animation/MorphAnimationLayer.h"

#include <algorithm>

#include "engine/Time.h"

namespace Corvel {

// A negative count becomes an empty list; cast directly to size_t it would ask for a huge one.
MorphAnimationLayer::MorphAnimationLayer(int objectWeightCount)
    : objectWeights(static_cast<size_t>(std::max(objectWeightCount, 0)), 1.0F) {}

void MorphAnimationLayer::Start(Track& track, MorphAnimation* animation, bool looping,
                                std::shared_ptr<IAnimationSyncSource> syncSource) {
  track.animation = animation;
  track.animationTrack.isLooping = looping;
  // Tested before the move below, after which the pointer may be empty.
  const bool synched = syncSource != nullptr;
  track.animationTrack.SyncToAnimation(std::move(syncSource));
  track.isFadingOut = false;
  if (!synched) track.animationTrack.Restart();
}

void MorphAnimationLayer::CrossFadeAnimation(MorphAnimation* animation, float crossFadeTime, bool looping,
                                             std::shared_ptr<IAnimationSyncSource> syncSource) {
  tracks[static_cast<size_t>(mainTrackIndex)].isFadingOut = true;
  // The index alternates 0, 1, 0. An animation that arrives in the middle of a fade takes the slot
  // of the one still fading out, which is dropped at once.
  mainTrackIndex = (mainTrackIndex + 1) % TrackCount();
  Track& track = tracks[static_cast<size_t>(mainTrackIndex)];
  Start(track, animation, looping, std::move(syncSource));
  track.weight = 0;
  fadeTimeRemaining = crossFadeTime;
  // A fade of 0.2 s gives a rate of 5 per second. The lower bound avoids a division by zero; for a
  // time of 0 Update does not use the rate but sets the final weights directly.
  fadeWeightPerSecond = 1.0F / std::max(crossFadeTime, 0.0001F);
}

void MorphAnimationLayer::FadeOutAnimation(float fadeOutTime) {
  // Free tracks are marked as well; Update skips them, and Start clears the mark when the slot is
  // used again.
  for (Track& track : tracks) track.isFadingOut = true;
  fadeTimeRemaining = fadeOutTime;
  fadeWeightPerSecond = 1.0F / std::max(fadeOutTime, 0.0001F);
}

void MorphAnimationLayer::PlayAnimation(MorphAnimation* animation, bool looping,
                                        std::shared_ptr<IAnimationSyncSource> syncSource) {
  StopAnimation();
  Track& track = tracks[0];
  Start(track, animation, looping, std::move(syncSource));
  track.weight = 1;
}

void MorphAnimationLayer::StopAnimation() {
  for (Track& track : tracks) {
    track.animation.Reset();
    track.animationTrack.StopSynching();
    track.weight = 0;
    track.isFadingOut = false;
  }
  mainTrackIndex = 0;
}

MorphAnimation* MorphAnimationLayer::GetAnimation(int track) const {
  return track >= 0 && track < TrackCount() ? tracks[static_cast<size_t>(track)].animation.Get() : nullptr;
}

AnimationTrack* MorphAnimationLayer::GetAnimationTrack(int track) {
  return track >= 0 && track < TrackCount() ? &tracks[static_cast<size_t>(track)].animationTrack : nullptr;
}

float MorphAnimationLayer::GetAnimationWeight(int track) const {
  return track >= 0 && track < TrackCount() ? tracks[static_cast<size_t>(track)].weight : 0.0F;
}

float MorphAnimationLayer::GetAnimationTime(int track) const {
  if (isOverridingAnimationTime) return overriddenAnimationTime;
  return track >= 0 && track < TrackCount() ? tracks[static_cast<size_t>(track)].animationTrack.currentTime : 0.0F;
}

void MorphAnimationLayer::SetAnimationTime(float time) {
  tracks[static_cast<size_t>(mainTrackIndex)].animationTrack.currentTime = time;
  if (isOverridingAnimationTime) overriddenAnimationTime = time;
}

bool MorphAnimationLayer::IsAnimationPlaying(const MorphAnimation* animation) const {
  if (!animation) return false;
  return std::any_of(tracks.begin(), tracks.end(),
                     [&](const Track& t) { return t.animation.Get() == animation && !t.isFadingOut; });
}

void MorphAnimationLayer::Update() {
  if (isPaused) return;
  const float dt = engine::Time::DeltaTime();
  if (dt < 0.00001F) return;
  // Read before the countdown drops, so the frame that uses up the fade time still takes a weight
  // step. The next frame sets exactly 0 or 1, which removes any rounding left over.
  const bool fading = fadeTimeRemaining > 0;
  if (fading) fadeTimeRemaining -= dt;
  for (Track& track : tracks) {
    MorphAnimation* animation = track.animation.Get();
    if (!animation) continue;
    track.animationTrack.Update(animation);
    if (fading) {
      const float step = fadeWeightPerSecond * dt;
      track.weight = std::clamp(track.isFadingOut ? track.weight - step : track.weight + step, 0.0F, 1.0F);
    } else {
      track.weight = track.isFadingOut ? 0.0F : 1.0F;
    }
    // The main slot can be freed here too, after FadeOutAnimation; GetActiveAnimation then gives
    // null although mainTrackIndex is unchanged.
    if (track.isFadingOut && track.weight <= 0.001F) {
      track.animation.Reset();
      track.weight = 0;
      track.isFadingOut = false;
    }
  }
}

}  // namespace Corvel
