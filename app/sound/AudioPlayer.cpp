/*
 * Drives one audio source: starts clips, stops them at once or through a fade, and sets the mixer
 * group and 2D or 3D sound. The by-name calls look things up through AudioManager and end in
 * Play(clip, mode). Stop with a time starts the FadeOut routine; the two share _fading, _fade and
 * _fadeVolume, and CancelFade undoes that state before another clip starts. A missing source,
 * clip, player or manager makes the play calls return false.
 */
#include "app/sound/AudioPlayer.h"

#include "app/sound/AudioClipManager.h"
#include "app/sound/AudioManager.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/detail/SceneObjectImpl.h"
#include "foundation/geometry/ExAnimationCurve.h"

namespace BaseSystem::Audio {

engine::Transform* AudioPlayer::CachedTransform() {
  if (!_transform) _transform = GetTransform();
  return _transform.Get();
}

engine::Vector3 AudioPlayer::position() { return CachedTransform()->Position(); }
void AudioPlayer::SetPosition(const engine::Vector3& value) { CachedTransform()->SetPosition(value); }

bool AudioPlayer::isPlaying() const {
  const engine::AudioSource* s = _audioSource.Get();
  return s && s->IsPlaying();
}

void AudioPlayer::CancelFade() {
  // Without this return, a call outside a fade would overwrite the source's volume with an old
  // _fadeVolume, which is 0 before the first fade.
  if (!_fading) return;
  StopRoutine(_fade);
  _fade = {};
  _fading = false;
  if (engine::AudioSource* s = _audioSource.Get()) s->SetVolume(_fadeVolume);
}

bool AudioPlayer::Play() {
  engine::AudioSource* s = _audioSource.Get();
  if (!s || !s->Clip()) return false;
  CancelFade();
  s->Play();
  return true;
}

bool AudioPlayer::Play(const std::string& clipName) {
  AudioManager* manager = AudioManager::IsExist() ? AudioManager::Instance() : nullptr;
  AudioClipManager* clips = manager ? manager->audioClipManager() : nullptr;
  // A missing manager or clip store leaves the clip null, which the call below refuses with false.
  engine::AudioClip* clip = clips ? clips->GetLoadedClip(clipName) : nullptr;
  return Play(clip, PlayMode::Default);
}

bool AudioPlayer::Play(engine::AudioClip* clip, PlayMode mode) {
  engine::AudioSource* s = _audioSource.Get();
  // Checked ahead of CancelFade, so a refused play leaves a running fade alone.
  if (!engine::IsAlive(clip) || !s) return false;
  CancelFade();
  // The mode's loop bit is in force only while starting; whether the clip repeats follows the
  // player's configured loop flag, which the source reads as it plays.
  bool configuredLoop = s->Loop();
  s->SetLoop(HasFlags(mode, PlayMode::Loop));
  s->SetTime(0);
  s->SetClip(clip);
  if (HasFlags(mode, PlayMode::OneShot))
    s->PlayOneShot(clip);
  else
    s->Play();
  s->SetLoop(configuredLoop);
  return true;
}

bool AudioPlayer::Stop(float time) {
  engine::AudioSource* s = _audioSource.Get();
  if (!s || !s->IsPlaying()) return false;
  if (time == 0) {
    CancelFade();
    s->Stop();
    return true;
  }
  // A second fade goes on from where the first has come, and still puts back the volume from
  // before the first.
  float restore = _fading ? _fadeVolume : s->Volume();
  if (_fading) StopRoutine(_fade);
  _fading = true;
  // For example, if the first fade began at 0.8 and the second Stop comes at 0.3, the new curve
  // falls from 0.3 while _fadeVolume stays 0.8.
  _fadeVolume = restore;
  _fade = StartRoutine(FadeOut(time));
  if (!_fade) {  // the player's object is inactive: stop at once
    _fading = false;
    s->Stop();
    s->SetVolume(restore);
  }
  return true;
}

engine::Routine AudioPlayer::FadeOut(float time) {
  // Falls from the present volume to 0: from 0.8 over 2 seconds, the volume is 0.6 after half a
  // second.
  engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, _audioSource->Volume(), time, 0);
  float elapsed = 0;
  const float end = EngineExtensions::ExAnimationCurve::GetEndTime(curve);
  while (true) {
    co_await engine::WaitForNextFrame{};
    // Read afresh after each wait, since the source may be gone by the next frame.
    engine::AudioSource* s = _audioSource.Get();
    if (!s) break;
    elapsed += engine::Time::DeltaTime();
    s->SetVolume(curve.Evaluate(elapsed));
    // The negated test also holds for a NaN, which ends the fade instead of looping on.
    if (!(elapsed < end)) {
      // Stopped before the volume goes back up, or the clip could be heard again at its old level.
      s->Stop();
      s->SetVolume(_fadeVolume);
      break;
    }
  }
  // Both ways out of the loop arrive here, so a later CancelFade does not touch the volume again.
  _fading = false;
}

bool AudioPlayer::SetOutputMixerGroup(const std::string& name) {
  AudioManager* manager = AudioManager::IsExist() ? AudioManager::Instance() : nullptr;
  engine::AudioMixer* mixer = manager ? manager->mixer() : nullptr;
  engine::AudioSource* s = _audioSource.Get();
  if (!mixer || !s) return false;
  auto groups = mixer->FindMatchingGroups(name);
  if (groups.empty()) return false;
  // Several groups can match the name; the first one is taken.
  s->SetOutputAudioMixerGroup(groups.front());
  return true;
}

engine::AudioMixerGroup* AudioPlayer::GetOutputMixerGroup() const {
  const engine::AudioSource* s = _audioSource.Get();
  return s ? s->OutputAudioMixerGroup() : nullptr;
}

void AudioPlayer::Set2DSound() {
  // Changes the blend alone; the rolloff mode and maximum distance from an earlier Set3DSound stay
  // set.
  if (engine::AudioSource* s = _audioSource.Get()) s->SetSpatialBlend(0);
}

void AudioPlayer::Set3DSound() {
  engine::AudioSource* s = _audioSource.Get();
  if (!s) return;
  s->SetSpatialBlend(1);
  s->SetRolloffMode(engine::AudioRolloffMode::Linear);
  s->SetMaxDistance(Max3DSoundDistance);
}

bool AudioPlayer::Play(const std::string& key, const std::string& clipName) {
  AudioManager* manager = AudioManager::IsExist() ? AudioManager::Instance() : nullptr;
  AudioPlayer* player = manager ? manager->GetPlayer(key) : nullptr;
  return player && player->Play(clipName);
}

bool AudioPlayer::Play(const std::string&, const std::string&, const std::string&) { return false; }

ENGINE_REGISTER_TYPE(AudioPlayer);

}  // namespace BaseSystem::Audio
