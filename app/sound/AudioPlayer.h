#pragma once
// One audio player: a keyed wrapper over one audio source. Plays clips by object or by name
// from the clip store, fades out, and routes to a mixer group.
//
// A new Play, or Stop(0), cancels a fade-out still running and puts back the volume the fade
// started from, so the fade's end can never stop the newly started clip.
#include <cstdint>
#include <string>

#include "engine/AudioClip.h"
#include "engine/Behaviour.h"
#include "engine/FlagOperators.h"
#include "engine/Transform.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Vector3.h"

namespace BaseSystem::Audio {

class AudioPlayer : public engine::Behaviour {
 public:
  static constexpr float Max3DSoundDistance = 50.0f;

  enum class PlayMode : int32_t { Default = 0, Loop = 1, OneShot = 2 };

  const std::string& key() const { return _key; }
  engine::AudioSource* source() const { return _audioSource.Get(); }
  engine::Vector3 position();
  void SetPosition(const engine::Vector3& value);

  bool isPlaying() const;
  bool IsFading() const { return _fading; }

  // Replays the source's current clip; false when it has none.
  bool Play();
  // The clip of that name from the clip store's one-by-one clips, in the default mode.
  bool Play(const std::string& clipName);
  bool Play(engine::AudioClip* clip, PlayMode mode);
  // False when nothing plays; 0 stops at once, else fades out over `time` seconds.
  bool Stop(float time);

  bool SetOutputMixerGroup(const std::string& name);
  engine::AudioMixerGroup* GetOutputMixerGroup() const;
  void Set2DSound();
  void Set3DSound();

  static bool Play(const std::string& key, const std::string& clipName);
  // Playing a group's clip on a keyed player is not provided.
  static bool Play(const std::string& key, const std::string& clipGroupName, const std::string& clipName);

  static void DescribeFields(auto& f) {
    f.Field("_key", &AudioPlayer::_key);
    f.Field("_audioSource", &AudioPlayer::_audioSource);
  }

 private:
  engine::Transform* CachedTransform();
  void CancelFade();
  engine::Routine FadeOut(float time);

  std::string _key;
  engine::Ref<engine::AudioSource> _audioSource;
  engine::Ref<engine::Transform> _transform;

  engine::RoutineHandle _fade;
  bool _fading = false;
  float _fadeVolume = 0;  // the volume the fade started from, put back at its end
};

ENGINE_FLAG_OPERATORS(AudioPlayer::PlayMode)

}  // namespace BaseSystem::Audio
