/*
 * Runs a small state machine: Prepare marks a request, the next Update completes it, and later
 * updates advance the time until the clip's end. Play before that point is only remembered and
 * carried out once preparation completes. Stop clears every state flag, so playing again needs a
 * new preparation.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/Time.h"
#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"
#include "engine/detail/SceneObjectImpl.h"

namespace engine {

void VideoPlayer::SetClip(VideoClip* clip) {
  if (clip_.Get() == clip) return;
  Stop();
  clip_ = clip;
}

AudioSource* VideoPlayer::GetTargetAudioSource(int track) const {
  if (track < 0 || static_cast<size_t>(track) >= audioTargets_.size()) return nullptr;
  return audioTargets_[static_cast<size_t>(track)].Get();
}

void VideoPlayer::SetTargetAudioSource(int track, AudioSource* source) {
  if (track < 0 || track > 63) return;
  // Grows the list on demand: setting track 3 on an empty list leaves tracks 0 to 2 null.
  if (audioTargets_.size() <= static_cast<size_t>(track)) audioTargets_.resize(static_cast<size_t>(track) + 1);
  audioTargets_[static_cast<size_t>(track)] = source;
}

void VideoPlayer::Prepare() {
  if (prepared_ || preparing_) return;
  if (source_ != VideoSource::VideoClip || !clip_) return;
  preparing_ = true;
}

void VideoPlayer::Play() {
  if (playing_) return;
  if (!prepared_) {
    playWhenPrepared_ = true;
    Prepare();
    return;
  }
  playing_ = true;
  paused_ = false;
  started.Invoke(this);
}

void VideoPlayer::Pause() {
  if (!playing_) return;
  playing_ = false;
  paused_ = true;
}

void VideoPlayer::Stop() {
  playing_ = paused_ = preparing_ = prepared_ = playWhenPrepared_ = false;
  time_ = 0;
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::Update() {
  if (preparing_) {
    // A preparation asked for this frame completes on the next one.
    preparing_ = false;
    prepared_ = true;
    prepareCompleted.Invoke(this);
    // Checked again after the event, since a listener may have called Stop or Play.
    if (playWhenPrepared_ && prepared_ && !playing_) {
      playWhenPrepared_ = false;
      Play();
    }
    // The frame that completes the preparation does not advance the time.
    return;
  }
  if (!playing_ || !clip_) return;
  time_ += engine::Time::DeltaTime();
  const double length = clip_->Length();
  if (time_ < length) return;
  // A looping clip of length 0 takes the other branch and stops, as the subtraction below would
  // never end. With length 2, time 5 wraps to 1 and the event is raised once.
  if (looping_ && length > 0) {
    while (time_ >= length) time_ -= length;
  } else {
    time_ = length;
    playing_ = false;
  }
  loopPointReached.Invoke(this);
}

ENGINE_REGISTER_TYPE(VideoClip);
ENGINE_REGISTER_TYPE(VideoPlayer);

}  // namespace engine
