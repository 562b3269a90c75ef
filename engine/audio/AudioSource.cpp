/*
 * Keeps the playback clock of audio sources: a main clip with a position, plus any number of
 * one-shots with their own elapsed times. Play and PlayOneShot put the source on the shared
 * Playing() list, and StepAll advances the sources on that list and drops those that have
 * finished. Stopping only clears state; the list entry goes at a later step.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/audio/AudioListener.h"
#include "engine/detail/SceneObjectImpl.h"
#include "engine/detail/StepStorage.h"

namespace engine {
namespace {

// The sources that play or hold one-shots; the frame advances only these.
std::vector<Ref<AudioSource>>& Playing() {
  static std::vector<Ref<AudioSource>> sources;
  static ResetHookRegistration reset([] { sources.clear(); });
  static const detail::StorageRecord recorded(detail::stepStorage.playingSources, sources);
  return sources;
}

// Loads the data on demand, so the first play of a clip may do the loading; false for null or when
// the clip is still not loaded afterwards.
bool Readable(AudioClip* clip) {
  if (!clip) return false;
  if (clip->LoadState() != AudioDataLoadState::Loaded) clip->LoadAudioData();
  return clip->LoadState() == AudioDataLoadState::Loaded;
}

}  // namespace

AudioSource::~AudioSource() = default;

// A source is listed once at most; a second entry would advance it twice per step.
void AudioSource::Track() {
  auto& list = Playing();
  if (std::none_of(list.begin(), list.end(), [this](const Ref<AudioSource>& s) { return s.Get() == this; })) {
    list.emplace_back(this);
    detail::stepPending.playingSources = true;
  }
}

void AudioSource::SetClip(AudioClip* clip) {
  // Setting the same clip again does not interrupt it. A different clip stops the main playback
  // but leaves one-shots running.
  if (clip_.Get() == clip) return;
  clip_ = clip;
  playing_ = false;
  paused_ = false;
  time_ = 0;
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) {
    Debug::LogWarning("audio source '" + Name() + "' cannot play while disabled or inactive");
    return;
  }
  if (!Readable(clip_.Get())) return;
  // A paused source still counts as playing, so Play restarts it from 0 and UnPause is what
  // resumes it. A stopped source starts from time_, which lets SetTime choose the start.
  if (playing_) time_ = 0;  // playing again starts over
  playing_ = true;
  paused_ = false;
  Track();
}

void AudioSource::Stop() {
  playing_ = false;
  paused_ = false;
  time_ = 0;
  oneShots_.clear();
}

// Holds only the main clip; one-shots go on.
void AudioSource::Pause() {
  if (playing_) paused_ = true;
}

void AudioSource::UnPause() { paused_ = false; }

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
  if (!IsActiveAndEnabled()) {
    Debug::LogWarning("audio source '" + Name() + "' cannot play while disabled or inactive");
    return;
  }
  if (!Readable(clip) || clip->Length() <= 0) return;
  oneShots_.push_back(OneShot{clip, 0, volumeScale});
  Track();
}

AudioSource* AudioSource::PlayClipAtPoint(AudioClip* clip, const Vector3& position, float volume) {
  if (!Readable(clip) || clip->Length() <= 0) return nullptr;
  SceneObject* object = SceneObject::Create("One shot audio");
  object->GetTransform()->SetPosition(position);
  auto* source = object->AddComponent<AudioSource>();
  source->SetClip(clip);
  source->SetVolume(volume);
  source->SetLoop(false);
  source->destroyWhenDone_ = true;
  source->Play();
  // Play can refuse, for example when the source is not active, and the object made for it would
  // then never finish and be removed.
  if (!source->playing_) {
    Destroy(object);
    return nullptr;
  }
  return source;
}

bool AudioSource::IsPlaying() const { return (playing_ && !paused_) || !oneShots_.empty(); }

void AudioSource::SetTime(float seconds) {
  AudioClip* clip = clip_.Get();
  float length = clip ? clip->Length() : 0;
  // Without a clip the length is 0, so the position becomes 0.
  time_ = std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(length));
}

int AudioSource::TimeSamples() const {
  AudioClip* clip = clip_.Get();
  return clip ? static_cast<int>(time_ * clip->Frequency()) : 0;
}

void AudioSource::SetTimeSamples(int samples) {
  AudioClip* clip = clip_.Get();
  if (!clip || clip->Frequency() <= 0) return;
  // Clamped in samples before dividing: at 44100 Hz, 22050 gives 0.5 seconds.
  time_ = static_cast<double>(std::clamp(samples, 0, clip->Samples())) / clip->Frequency();
}

void AudioSource::SetVolume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }
void AudioSource::SetPriority(int priority) { priority_ = std::clamp(priority, 0, 256); }
void AudioSource::SetSpatialBlend(float blend) { spatialBlend_ = std::clamp(blend, 0.0f, 1.0f); }
void AudioSource::SetMinDistance(float distance) { minDistance_ = std::max(0.0f, distance); }
void AudioSource::SetMaxDistance(float distance) { maxDistance_ = std::max(minDistance_, distance); }

float AudioSource::EffectiveVolume() const {
  if (mute_) return 0;
  float volume = volume_ * AudioListener::Volume();
  if (const AudioMixerGroup* group = output_.Get()) volume *= group->EffectiveVolume();
  return volume;
}

void AudioSource::OnEnable() {
  if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Advance(double seconds) {
  if (playing_ && !paused_) {
    AudioClip* clip = clip_.Get();
    double length = clip ? clip->Length() : 0;
    time_ += seconds;
    // Tested before the loop case, since fmod by a zero length gives no usable time.
    if (length <= 0) {
      playing_ = false;
      time_ = 0;
    } else if (time_ >= length) {
      if (loop_) {
        // Keeps the overshoot so that loops do not drift: with length 2, a time of 2.25 becomes
        // 0.25, and a step longer than the clip wraps just as well.
        time_ = std::fmod(time_, length);
      } else {
        playing_ = false;
        time_ = 0;
      }
    }
  }
  // Outside the pause test above, so one-shots advance while the main clip is paused.
  for (OneShot& shot : oneShots_) shot.elapsed += seconds;
  std::erase_if(oneShots_, [](const OneShot& shot) {
    const AudioClip* clip = shot.clip.Get();
    return !clip || shot.elapsed >= clip->Length();
  });
}

void AudioSource::StepAll(float deltaTime) {
  auto& list = Playing();
  if (list.empty()) return;  // the usual frame: nothing sounds
  // Sources destroyed since the last step are dropped even while the listener is paused.
  std::erase_if(list, [](const Ref<AudioSource>& s) { return !s; });
  if (AudioListener::Pause() || deltaTime <= 0) return;
  // Goes by index and reads the size anew each turn, so a source added during the loop does not
  // break it.
  for (size_t i = 0; i < list.size(); ++i) {
    AudioSource* source = list[i].Get();
    if (!source) continue;
    // Pitch scales the time that passes: a 0.5 second step at pitch 2 advances 1 second. A
    // negative pitch counts as 0, so the source stands still yet stays listed.
    source->Advance(static_cast<double>(deltaTime) * std::max(0.0f, source->pitch_));
    if (source->destroyWhenDone_ && !source->playing_ && source->oneShots_.empty()) Destroy(source->GetSceneObject());
  }
  // Paused sources keep playing_ set and so stay on the list, ready for UnPause, which does not
  // track them again.
  std::erase_if(list, [](const Ref<AudioSource>& s) { return !s || (!s->playing_ && s->oneShots_.empty()); });
}

// Can be less than the list's size, as a paused source without one-shots is listed but not
// counted.
size_t AudioSource::PlayingSourceCount() {
  size_t n = 0;
  for (const auto& s : Playing())
    if (s && s->IsPlaying()) ++n;
  return n;
}

ENGINE_REGISTER_TYPE(AudioSource);

}  // namespace engine
