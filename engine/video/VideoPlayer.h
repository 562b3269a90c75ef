#pragma once
// A movie player. Nothing is shown or heard: the player keeps the state a real one would.
// Preparing takes one frame; playing advances the play time by the scaled frame time, and a
// clip that is not looping stops at its length, raising `loopPointReached` once.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/audio/AudioSource.h"
#include "engine/rendering/Camera.h"
#include "engine/ui/Texture.h"
#include "engine/video/VideoClip.h"

namespace engine {

enum class VideoSource { VideoClip = 0, Url = 1 };
enum class VideoRenderMode { CameraFarPlane = 0, CameraNearPlane = 1, RenderTexture = 2, MaterialOverride = 3, APIOnly = 4 };
enum class VideoAudioOutputMode { None = 0, AudioSource = 1, Direct = 2 };

class VideoPlayer : public Behaviour {
 public:
  VideoSource Source() const { return source_; }
  void SetSource(VideoSource source) { source_ = source; }
  VideoClip* Clip() const { return clip_.Get(); }
  // A different clip stops the player and drops its preparation.
  void SetClip(VideoClip* clip);

  VideoRenderMode RenderMode() const { return renderMode_; }
  void SetRenderMode(VideoRenderMode mode) { renderMode_ = mode; }
  Camera* TargetCamera() const { return targetCamera_.Get(); }
  void SetTargetCamera(Camera* camera) { targetCamera_ = camera; }
  Texture* TargetTexture() const { return targetTexture_.Get(); }
  void SetTargetTexture(Texture* texture) { targetTexture_ = texture; }

  VideoAudioOutputMode AudioOutputMode() const { return audioOutputMode_; }
  void SetAudioOutputMode(VideoAudioOutputMode mode) { audioOutputMode_ = mode; }
  // The source a track plays through; null when none is set (or it is gone).
  AudioSource* GetTargetAudioSource(int track) const;
  void SetTargetAudioSource(int track, AudioSource* source);

  bool IsLooping() const { return looping_; }
  void SetIsLooping(bool looping) { looping_ = looping; }

  // Asks for preparation; `prepareCompleted` is raised on the next frame. Without a clip the
  // player never becomes prepared.
  void Prepare();
  bool IsPrepared() const { return prepared_; }
  // Plays from the current time, preparing first when needed.
  void Play();
  void Pause();
  // Stops and rewinds; the preparation is dropped.
  void Stop();
  bool IsPlaying() const { return playing_; }
  bool IsPaused() const { return paused_; }
  double Time() const { return time_; }
  double Length() const { return clip_ ? clip_->Length() : 0; }

  Event<VideoPlayer*> prepareCompleted;
  // The clip reached its end (also each time a looping clip wraps).
  Event<VideoPlayer*> loopPointReached;
  Event<VideoPlayer*> started;

  static void DescribeFields(auto& f) {
    f.Field("source", &VideoPlayer::source_);
    f.Field("clip", &VideoPlayer::clip_);
    f.Field("renderMode", &VideoPlayer::renderMode_);
    f.Field("targetCamera", &VideoPlayer::targetCamera_);
    f.Field("targetTexture", &VideoPlayer::targetTexture_);
    f.Field("audioOutputMode", &VideoPlayer::audioOutputMode_);
    f.Field("isLooping", &VideoPlayer::looping_);
  }

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  VideoSource source_ = VideoSource::VideoClip;
  Ref<VideoClip> clip_;
  VideoRenderMode renderMode_ = VideoRenderMode::CameraFarPlane;
  Ref<Camera> targetCamera_;
  Ref<Texture> targetTexture_;
  VideoAudioOutputMode audioOutputMode_ = VideoAudioOutputMode::Direct;
  std::vector<Ref<AudioSource>> audioTargets_;
  bool looping_ = false;
  bool preparing_ = false;
  bool prepared_ = false;
  bool playing_ = false;
  bool paused_ = false;
  // Play was asked for before the preparation finished.
  bool playWhenPrepared_ = false;
  double time_ = 0;
};

}  // namespace engine
