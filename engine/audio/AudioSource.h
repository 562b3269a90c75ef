#pragma once
// A sound source. Nothing is heard: the source keeps the state a player would, exactly. Its
// play time advances at the start of every frame by the unscaled frame time times its pitch;
// the loop flag is read at that moment, so changing it while playing takes effect at once.
// A clip that is not looping stops once its length has passed. One-shots overlap whatever
// plays and end on their own; Stop ends them too.
#include <vector>

#include "engine/AudioClip.h"
#include "engine/Behaviour.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

class AudioSource : public Behaviour {
 public:
  ~AudioSource() override;

  // --- what plays ----------------------------------------------------------------------------
  AudioClip* Clip() const { return clip_.Get(); }
  // A different clip stops what the source plays (its one-shots go on).
  void SetClip(AudioClip* clip);
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  // Fires the clip over whatever plays; it does not loop and leaves Clip() alone.
  void PlayOneShot(AudioClip* clip, float volumeScale = 1);
  // Plays the clip once at a world position with a volume, on a new object "One shot audio" that
  // destroys itself once the clip has ended; that source, or null when nothing could play.
  static AudioSource* PlayClipAtPoint(AudioClip* clip, const Vector3& position, float volume = 1);
  // The clip, or a one-shot, is playing (not paused).
  bool IsPlaying() const;
  int PlayingOneShotCount() const { return static_cast<int>(oneShots_.size()); }

  // Play position in seconds within the clip; setting it clamps to the clip.
  float Time() const { return static_cast<float>(time_); }
  void SetTime(float seconds);
  int TimeSamples() const;
  void SetTimeSamples(int samples);

  // --- settings ------------------------------------------------------------------------------
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch) { pitch_ = pitch; }
  bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }
  bool Mute() const { return mute_; }
  void SetMute(bool mute) { mute_ = mute; }
  bool PlayOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
  int Priority() const { return priority_; }
  void SetPriority(int priority);
  float SpatialBlend() const { return spatialBlend_; }
  void SetSpatialBlend(float blend);
  AudioRolloffMode RolloffMode() const { return rolloffMode_; }
  void SetRolloffMode(AudioRolloffMode mode) { rolloffMode_ = mode; }
  float MinDistance() const { return minDistance_; }
  void SetMinDistance(float distance);
  float MaxDistance() const { return maxDistance_; }
  void SetMaxDistance(float distance);
  AudioMixerGroup* OutputAudioMixerGroup() const { return output_.Get(); }
  void SetOutputAudioMixerGroup(AudioMixerGroup* group) { output_ = group; }

  // The volume that reaches the listener: volume, mute, output groups and the listener's volume.
  float EffectiveVolume() const;

  // Advances every playing source; the frame calls it first, with the unscaled frame time.
  static void StepAll(float deltaTime);
  static size_t PlayingSourceCount();

  static void DescribeFields(auto& f) {
    f.Field("clip", &AudioSource::clip_);
    f.Field("volume", &AudioSource::volume_);
    f.Field("pitch", &AudioSource::pitch_);
    f.Field("loop", &AudioSource::loop_);
    f.Field("mute", &AudioSource::mute_);
    f.Field("playOnAwake", &AudioSource::playOnAwake_);
    f.Field("priority", &AudioSource::priority_);
    f.Field("spatialBlend", &AudioSource::spatialBlend_);
    f.Field("rolloffMode", &AudioSource::rolloffMode_);
    f.Field("minDistance", &AudioSource::minDistance_);
    f.Field("maxDistance", &AudioSource::maxDistance_);
    f.Field("outputAudioMixerGroup", &AudioSource::output_);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct OneShot {
    Ref<AudioClip> clip;
    double elapsed = 0;
    float volumeScale = 1;
  };
  void Advance(double seconds);
  void Track();

  Ref<AudioClip> clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = true;
  int priority_ = 128;
  float spatialBlend_ = 0;
  AudioRolloffMode rolloffMode_ = AudioRolloffMode::Logarithmic;
  float minDistance_ = 1;
  float maxDistance_ = 500;
  Ref<AudioMixerGroup> output_;

  bool playing_ = false;
  bool paused_ = false;
  double time_ = 0;
  std::vector<OneShot> oneShots_;
  bool destroyWhenDone_ = false;
};

}  // namespace engine
