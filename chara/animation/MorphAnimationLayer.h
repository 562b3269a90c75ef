#pragma once
// One layer of the blend-shape player: two tracks that cross-fade from the animation playing to
// the next, with a weight of its own and one weight per mesh of the player's set.
#include <array>
#include <memory>
#include <vector>

#include "chara/animation/AnimationTrack.h"
#include "chara/animation/IAnimationSyncSource.h"
#include "chara/animation/MorphAnimation.h"
#include "engine/Object.h"

namespace Corvel {

class MorphAnimationLayer {
 public:
  static constexpr float DefaultFadeTime = 0.2F;

  struct Track {
    engine::Ref<MorphAnimation> animation;  // empty when the track is free
    AnimationTrack animationTrack;
    float weight = 0;
    bool isFadingOut = false;
  };

  explicit MorphAnimationLayer(int objectWeightCount);

  static constexpr int TrackCount() { return 2; }

  // Fades the main track out and the other one in with the animation (absent: only the fade
  // out). Without a source the new track starts at 0; with one, its time comes from the source.
  void CrossFadeAnimation(MorphAnimation* animation, float crossFadeTime, bool looping,
                          std::shared_ptr<IAnimationSyncSource> syncSource);
  void FadeOutAnimation(float fadeOutTime);
  // At full weight at once, on track 0.
  void PlayAnimation(MorphAnimation* animation, bool looping, std::shared_ptr<IAnimationSyncSource> syncSource);
  // Frees both tracks; the layer's weights, pause and time override stay.
  void StopAnimation();

  MorphAnimation* GetActiveAnimation() const { return GetAnimation(mainTrackIndex); }
  // Absent out of range.
  MorphAnimation* GetAnimation(int track) const;
  AnimationTrack* GetAnimationTrack(int track);
  float GetAnimationWeight(int track) const;
  // The overridden time while overriding, else the track's clock.
  float GetAnimationTime() const { return GetAnimationTime(mainTrackIndex); }
  float GetAnimationTime(int track) const;
  void SetAnimationTime(float time);
  // Some track holds it and is not fading out.
  bool IsAnimationPlaying(const MorphAnimation* animation) const;

  // Once a frame: clocks, then fade weights; nothing while paused or for a frame time below
  // 0.00001 s.
  void Update();

  bool isPaused = false;
  float weight = 1;
  std::vector<float> objectWeights;
  bool isOverridingAnimationTime = false;
  float overriddenAnimationTime = 0;
  float fadeTimeRemaining = 0;
  float fadeWeightPerSecond = 0;
  int mainTrackIndex = 0;
  std::array<Track, 2> tracks;

 private:
  void Start(Track& track, MorphAnimation* animation, bool looping, std::shared_ptr<IAnimationSyncSource> syncSource);
};

}  // namespace Corvel
