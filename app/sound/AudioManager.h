#pragma once
// The fixed bank of audio players made from the audio settings, the clip store and the
// once-per-frame record of effect clips. Created once at boot; lives for the process.
#include <memory>
#include <string>
#include <vector>

#include "app/sound/AudioClipManager.h"
#include "app/sound/AudioPlayer.h"
#include "app/sound/AudioSettings.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "foundation/behaviours/ComponentSingleton.h"

namespace BaseSystem::Audio {

class AudioManager : public foundation::ComponentSingleton<AudioManager> {
 public:
  engine::AudioMixer* mixer() const { return _audioMixer.Get(); }
  AudioClipManager* audioClipManager() const { return _audioClipManager.get(); }
  // Null, and setting does nothing, while there is no clip store.
  IAudioClipLoader* audioClipLoader() const;
  void SetAudioClipLoader(std::shared_ptr<IAudioClipLoader> loader);

  AudioPlayer* GetPlayer(int index) const;
  AudioPlayer* GetPlayer(const std::string& key) const;
  int PlayerCount() const { return static_cast<int>(_audioPlayers.size()); }
  engine::AudioListener* audioListener() const { return _audioListener.Get(); }
  AudioSettings* audioSettings() const { return _audioSettings.Get(); }

  void AddPlayedSEClip(engine::AudioClip* clip);
  bool IsPlayedSEOnFrame(engine::AudioClip* clip) const;

  static void DescribeFields(auto&) {}

 protected:
  void OnInitialize() override;
  void OnFinalize() override;
  void Update() override;

 private:
  engine::Ref<AudioSettings> _audioSettings;
  engine::Ref<engine::AudioListener> _audioListener;
  engine::Ref<engine::AudioMixer> _audioMixer;
  std::unique_ptr<AudioClipManager> _audioClipManager;
  std::vector<engine::Ref<AudioPlayer>> _audioPlayers;
  std::vector<std::pair<std::string, int>> _audioPlayerDic;
  std::vector<engine::Ref<engine::AudioClip>> playedSEAudioClips;
};

}  // namespace BaseSystem::Audio
