#pragma once
// The sound desk of the scenario stage: preloads the clips a script names, plays them on the
// application's audio players with volumes relative to the option volumes, fades the music and
// one looping sound, stops sounds by name and releases the clips at the end.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/sound/PlayerID.h"
#include "data/records/OptionRecord.h"
#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/audio/AudioSource.h"

namespace BaseSystem::Audio {
class AudioPlayer;
}

namespace OutGame {

class ScenarioAudio : public engine::Behaviour {
 public:
  enum class AudioType : int32_t { BGM = 0, Sound = 1, Voice = 2 };
  static constexpr float LOAD_TIME_OUT = 5.0F;
  static constexpr float BGM_SWITCH_FADE_TIME = 0.1F;
  static constexpr const char* NEVER_PRELOADED = "gender_c_voice";

  // --- command lines (false: malformed) -------------------------------------------------------
  bool PlayBGM(const std::vector<std::string_view>& command, std::function<void()> endCommand);
  bool Fade(const std::vector<std::string_view>& command);
  bool PlaySound(const std::vector<std::string_view>& command, bool loop);
  bool FadeVolumeSound(const std::vector<std::string_view>& command);
  bool StopSound(const std::vector<std::string_view>& command);
  bool PlayVoice(const std::vector<std::string_view>& command);

  // --- the desk -------------------------------------------------------------------------------
  engine::Routine LoadAudio(std::vector<std::string> bgmList, std::vector<std::string> soundList,
                            std::vector<std::string> voiceList);
  void Play(const std::string& audioName, AudioType type, float startTime, bool isSystem, bool isLoopSound,
            std::function<void()> callback);
  void Fade(float toVolume, float time);
  void StopSound(const std::string& audioName);
  void FadeVolumeSound(const std::string& audioName, float volume, float time);
  void SetVoiceEffect(const std::string& effectName);
  void SetBGMVolume(float volume);
  void SetSoundLoopVolume(float volume);
  void SetSoundVolume(float volume);
  void SetVoiceVolume(float volume);
  void UnloadAudio();
  void ResetAudioVolumes();
  // The script manager's music fade-out: from the current target to 0 over 1 second.
  void FadeOutBGM();

  // The clip name of a script name: the part after the last "/".
  static std::string ClipName(std::string_view audioName);
  // A name that may reach the clip loader: folders without empty, "." or ".." parts.
  static bool IsLoadableName(std::string_view audioName);

  bool IsRegistered(const std::string& clipName) const;
  const std::vector<std::pair<std::string, AudioType>>& audioDictionary() const { return _audioDictionary; }
  float bgmToVolume() const { return _bgmToVolume; }
  float soundVolume() const { return _soundVolume; }
  float voiceVolume() const { return _voiceVolume; }
  Sound::PlayerID voiceEffect() const { return _voiceEffect; }

  const std::string& bgmAssetPath() const { return _BGM_ASSET_PATH; }
  void SetBgmAssetPath(std::string path) { _BGM_ASSET_PATH = std::move(path); }
  const std::string& soundAssetPath() const { return _SOUND_ASSET_PATH; }
  void SetSoundAssetPath(std::string path) { _SOUND_ASSET_PATH = std::move(path); }
  const std::string& voiceAssetPath() const { return _VOICE_ASSET_PATH; }
  void SetVoiceAssetPath(std::string path) { _VOICE_ASSET_PATH = std::move(path); }

  static void DescribeFields(auto& f) {
    f.Field("_BGM_ASSET_PATH", &ScenarioAudio::_BGM_ASSET_PATH);
    f.Field("_SOUND_ASSET_PATH", &ScenarioAudio::_SOUND_ASSET_PATH);
    f.Field("_VOICE_ASSET_PATH", &ScenarioAudio::_VOICE_ASSET_PATH);
  }

 protected:
  void Awake() override;
  void Update() override;

 private:
  static BaseSystem::Audio::AudioPlayer* Player(int index);
  static engine::AudioSource* Source(int index);
  const data::record::OptionRecord::RecordData& Option() const { return _option; }
  engine::Routine SwitchBGM(engine::AudioClip* clip, float startTime, std::function<void()> callback);

  std::string _BGM_ASSET_PATH;
  std::string _SOUND_ASSET_PATH;
  std::string _VOICE_ASSET_PATH;
  data::record::OptionRecord::RecordData _option;
  std::vector<std::pair<std::string, AudioType>> _audioDictionary;
  float _bgmTimeCount = -1;
  float _bgmTimeFade = -1;
  float _bgmFromVolume = 1;
  float _bgmToVolume = 1;
  engine::Ref<engine::AudioSource> _soundSource;
  float _soundTimeCount = -1;
  float _soundTimeFade = -1;
  float _soundFromVolume = 1;
  float _soundToVolume = 1;
  float _soundVolume = 1;
  float _voiceVolume = 1;
  Sound::PlayerID _voiceEffect = Sound::PlayerID::Voice;
  engine::RoutineHandle _bgmSwitch;
};

}  // namespace OutGame
