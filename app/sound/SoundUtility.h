#pragma once
// The one front end through which screens, dialogs, the boot sequence and the battle play
// sound: music switched with a fade on two alternating players, system and battle effects kept
// as named groups, voices, and the three volume settings. A clip that is not loaded plays
// nothing; nothing here raises an error for a missing entry.
#include <concepts>
#include <functional>
#include <memory>
#include <string>

#include "app/sound/AudioPlayer.h"
#include "app/sound/IAudioClipLoader.h"
#include "app/sound/PlayerID.h"
#include "engine/AudioClip.h"
#include "engine/SceneObject.h"
#include "engine/math/Vector3.h"

namespace Sound {

// What the front end reads of the player's option values: the three volumes, from 0 to 1.
template <class T>
concept VolumeOptions = requires(const T& options) {
  { options.BGMVolume() } -> std::convertible_to<float>;
  { options.SEVolume() } -> std::convertible_to<float>;
  { options.VoiceVolume() } -> std::convertible_to<float>;
};

class SoundUtility {
 public:
  static constexpr const char* BGM_ASSET = "sound/bgm";
  static constexpr const char* SE_SYSTEM = "SystemSE";
  static constexpr const char* SE_SYSTEM_PATH = "Sound/SystemSE";
  static constexpr const char* SE_BATTLE = "BattleSE";
  static constexpr const char* SE_BATTLE_ASSET = "sound/se/system";
  static constexpr const char* _MAIN_THEME = "vuq_bgm_out_01";
  static constexpr float BGM_FADE_TIME = 1.0f;

  using PlayMode = BaseSystem::Audio::AudioPlayer::PlayMode;

  // Boot: adds the audio manager to `host` with the clip loader (the bundle-backed one in the
  // client), applies the option volumes and installs the system sound effects for the screens
  // that play them.
  static void Install(engine::SceneObject* host, const VolumeOptions auto& options,
                      std::shared_ptr<BaseSystem::Audio::IAudioClipLoader> clips) {
    InstallManager(host, std::move(clips));
    SetVolumes(options);
    InstallSystemSounds();
  }

  // --- music ----------------------------------------------------------------------------------
  // The track that was last started is left playing, unrestarted.
  static void LoadBgmAsyncAndPlay(const std::string& bgmName, PlayMode mode = PlayMode::Default);
  static void StopBgm(float time);
  static bool IsPlayingBgm();
  static int bgmPlayerIndex();
  static const std::string& lastBGMName();

  // --- effects --------------------------------------------------------------------------------
  static void LoadSystemSE();
  static void UnloadSystemSE();
  static void LoadBattleSEAsync(std::function<void()> callback);
  static bool PlaySystemSE(const std::string& clipName, PlayerID playerID, bool canPlayDuplicatedOnFrame);
  static bool PlayBattleSE(const std::string& clipName, PlayerID playerID, bool canPlayDuplicatedOnFrame);
  // A battle effect as a 3D sound at `source`, the listener moved to `listener` to hear it.
  static bool PlayBattleSE3D(const std::string& clipName, PlayerID playerID, const engine::Vector3& source,
                             const engine::Vector3& listener);

  // --- voices ---------------------------------------------------------------------------------
  static void PlayVoice(engine::AudioClip* clip);
  static void StopVoice();
  static bool IsPlayingVoice();

  // --- volumes --------------------------------------------------------------------------------
  static void SetBGMVolume(float volume);
  static void SetSEVolume(float volume);
  static void SetVoiceVolume(float volume);
  // The three volumes of the option values.
  static void SetVolumes(const VolumeOptions auto& options) {
    SetBGMVolume(options.BGMVolume());
    SetSEVolume(options.SEVolume());
    SetVoiceVolume(options.VoiceVolume());
  }

 private:
  static void InstallManager(engine::SceneObject* host, std::shared_ptr<BaseSystem::Audio::IAudioClipLoader> clips);
  static void InstallSystemSounds();
  static bool PlaySE(const std::string& group, const std::string& clipName, PlayerID playerID,
                     bool canPlayDuplicatedOnFrame);
  static void PlayBgmCore(const std::string& bgmName, engine::AudioClip* clip, PlayMode mode);
  static void SetVolume(int first, int last, float volume);
};

}  // namespace Sound
