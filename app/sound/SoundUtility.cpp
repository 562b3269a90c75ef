/*
 * Turns requests for music, effects and voices into calls on the indexed players and the clip
 * store of AudioManager, which the helpers look up anew for each request. Music keeps shared
 * state, the current player index and the last track name: a switch fades the current player out,
 * gets the clip, then flips the index and starts the other player. Effects are found by group and
 * clip name and pass a per-frame duplicate check before they play. InstallManager has to run
 * first, since without a manager the play calls do nothing.
 */
#include "app/sound/SoundUtility.h"

#include <memory>

#include "app/ServiceSlot.h"
#include "app/sound/AudioManager.h"
#include "app/sound/SystemSoundPlayer.h"
#include "engine/Resources.h"
#include "engine/World.h"

namespace Sound {
namespace {

using BaseSystem::Audio::AudioClipManager;
using BaseSystem::Audio::AudioManager;
using BaseSystem::Audio::AudioPlayer;

// First and last index of each kind, both inclusive. The loops below walk from one to the other,
// so the PlayerID values of a kind must stay contiguous.
constexpr int kBgmFirst = static_cast<int>(PlayerID::BGM1);
constexpr int kBgmLast = static_cast<int>(PlayerID::BGM2);
constexpr int kSeFirst = static_cast<int>(PlayerID::SE_FIRST);
constexpr int kSeLast = static_cast<int>(PlayerID::SE_LAST);
constexpr int kVoiceFirst = static_cast<int>(PlayerID::Voice);
constexpr int kVoiceLast = static_cast<int>(PlayerID::VoiceOperator);

// What the music calls remember between requests. The theme is held here once loaded, so later
// requests for it need no second load.
struct State {
  engine::Ref<engine::AudioClip> mainTheme;
  int bgmPlayerIndex = 0;
  std::string lastBGMName;
};

State& S() {
  static State state;
  // Registered once, on the first use of the state. The hook puts back a fresh State: no theme,
  // index 0 and an empty name.
  static engine::ResetHookRegistration reset([] { state = State{}; });
  return state;
}

// The manager made at boot; none is created here.
AudioManager* Manager() { return AudioManager::IsExist() ? AudioManager::Instance() : nullptr; }

AudioClipManager* Clips() {
  AudioManager* m = Manager();
  return m ? m->audioClipManager() : nullptr;
}

AudioPlayer* Player(int index) {
  AudioManager* m = Manager();
  return m ? m->GetPlayer(index) : nullptr;
}

}  // namespace

void SoundUtility::InstallManager(engine::SceneObject* host, std::shared_ptr<BaseSystem::Audio::IAudioClipLoader> clips) {
  if (host && !AudioManager::IsExist()) host->AddComponent<AudioManager>();
  AudioManager* m = Manager();
  // Runs for a manager that already existed too, so a second install replaces its loader but adds
  // no second manager.
  if (m) m->SetAudioClipLoader(std::move(clips));
}

void SoundUtility::InstallSystemSounds() {
  app::ServiceSlot<app::ISystemSoundPlayer>::Set(std::make_shared<SystemSoundPlayer>());
}

// --- music ----------------------------------------------------------------------------------------

int SoundUtility::bgmPlayerIndex() { return S().bgmPlayerIndex; }
// Refers to the live state, so the text changes when a track starts or StopBgm clears it; copy it
// to keep it.
const std::string& SoundUtility::lastBGMName() { return S().lastBGMName; }

void SoundUtility::LoadBgmAsyncAndPlay(const std::string& bgmName, PlayMode mode) {
  if (bgmName == S().lastBGMName) return;
  // Has to come before PlayBgmCore: it stops the player at the current index, and PlayBgmCore
  // moves that index on.
  StopBgm(BGM_FADE_TIME);
  // The main theme comes from the built-in resources and so needs neither the clip store nor its
  // loader; other tracks go through the store.
  if (bgmName == _MAIN_THEME) {
    State& s = S();
    if (!s.mainTheme) s.mainTheme = engine::Resources::Load<engine::AudioClip>(std::string("Sound/") + _MAIN_THEME);
    if (engine::AudioClip* theme = s.mainTheme.Get()) PlayBgmCore(bgmName, theme, mode);
    return;
  }
  AudioClipManager* clips = Clips();
  if (!clips) return;
  // The name and mode are captured by value because the callback may run after this call has
  // returned. A null clip starts nothing and leaves the index and name as they were.
  clips->LoadClipAsync(BGM_ASSET, bgmName, [bgmName, mode](engine::AudioClip* clip) {
    if (clip) PlayBgmCore(bgmName, clip, mode);
  });
}

void SoundUtility::PlayBgmCore(const std::string& bgmName, engine::AudioClip* clip, PlayMode mode) {
  State& s = S();
  // The other player takes the new track, because starting it on the same one would cancel the
  // fade still running there. From the initial index 0, the first track goes to index 1, the next
  // to 0.
  s.bgmPlayerIndex = s.bgmPlayerIndex == 0 ? 1 : 0;
  s.lastBGMName = bgmName;
  if (AudioPlayer* player = Player(kBgmFirst + s.bgmPlayerIndex)) player->Play(clip, mode);
}

void SoundUtility::StopBgm(float time) {
  AudioPlayer* player = Player(kBgmFirst + S().bgmPlayerIndex);
  if (!player || !player->isPlaying()) return;
  player->Stop(time);
  // With the name cleared, the same track can be requested again; otherwise LoadBgmAsyncAndPlay
  // would return early.
  S().lastBGMName.clear();
}

bool SoundUtility::IsPlayingBgm() {
  // Asks just the current player, so after a switch the old track's fade on the other player does
  // not count.
  AudioPlayer* player = Player(kBgmFirst + S().bgmPlayerIndex);
  return player && player->isPlaying();
}

// --- effects --------------------------------------------------------------------------------------

void SoundUtility::LoadSystemSE() {
  AudioClipManager* clips = Clips();
  if (!clips) return;
  // Built-in clips bypass the loader: they are gathered here and registered as one group, under
  // the name that PlaySystemSE looks up and UnloadSystemSE gives back.
  std::vector<engine::AudioClip*> loaded;
  for (const auto& clip : engine::Resources::LoadAll<engine::AudioClip>(SE_SYSTEM_PATH)) loaded.push_back(clip.Get());
  clips->RegisterAudioClips(SE_SYSTEM, loaded);
}

void SoundUtility::UnloadSystemSE() {
  if (AudioClipManager* clips = Clips()) clips->UnloadClips(SE_SYSTEM);
}

void SoundUtility::LoadBattleSEAsync(std::function<void()> callback) {
  AudioClipManager* clips = Clips();
  if (!clips) return;
  // The delivered clips are ignored here, as PlayBattleSE later asks the store for them by group
  // and name. An empty callback is accepted.
  clips->LoadClipsAsync(SE_BATTLE_ASSET, SE_BATTLE, [callback = std::move(callback)](std::vector<engine::AudioClip*>) {
    if (callback) callback();
  });
}

bool SoundUtility::PlaySystemSE(const std::string& clipName, PlayerID playerID, bool canPlayDuplicatedOnFrame) {
  return PlaySE(SE_SYSTEM, clipName, playerID, canPlayDuplicatedOnFrame);
}

bool SoundUtility::PlayBattleSE(const std::string& clipName, PlayerID playerID, bool canPlayDuplicatedOnFrame) {
  return PlaySE(SE_BATTLE, clipName, playerID, canPlayDuplicatedOnFrame);
}

bool SoundUtility::PlayBattleSE3D(const std::string& clipName, PlayerID playerID, const engine::Vector3& source,
                                  const engine::Vector3& listener) {
  AudioManager* manager = Manager();
  AudioClipManager* clips = manager ? manager->audioClipManager() : nullptr;
  AudioPlayer* player = manager ? manager->GetPlayer(static_cast<int>(playerID)) : nullptr;
  if (!clips || !player) return false;
  engine::AudioClip* clip = clips->GetLoadedClip(SE_BATTLE, clipName);
  if (!clip) return false;
  if (engine::AudioListener* ear = manager->audioListener())
    if (engine::Transform* t = ear->GetTransform()) t->SetPosition(listener);
  // The blend and position are set before the play, so the effect starts as a 3D sound at its
  // place. The player keeps the 3D setting afterwards.
  player->Set3DSound();
  player->SetPosition(source);
  if (!player->Play(clip, PlayMode::OneShot)) return false;
  // Duplicates are allowed here, but a plain play later in the frame still sees this one.
  manager->AddPlayedSEClip(clip);
  return true;
}

bool SoundUtility::PlaySE(const std::string& group, const std::string& clipName, PlayerID playerID,
                          bool canPlayDuplicatedOnFrame) {
  AudioManager* manager = Manager();
  AudioClipManager* clips = manager ? manager->audioClipManager() : nullptr;
  if (!clips) return false;
  engine::AudioClip* clip = clips->GetLoadedClip(group, clipName);
  // The check goes by clip and not by player: with duplicates refused, a second request for a clip
  // already noted in this frame returns false even for another player.
  if (!canPlayDuplicatedOnFrame && manager->IsPlayedSEOnFrame(clip)) return false;
  // Noted even when duplicates are allowed, so that a stricter request later in the frame sees
  // this one.
  manager->AddPlayedSEClip(clip);
  AudioPlayer* player = manager->GetPlayer(static_cast<int>(playerID));
  if (!player) return false;
  // A 3D battle effect may have used this player last.
  player->Set2DSound();
  return player->Play(clip, PlayMode::OneShot);
}

// --- voices ---------------------------------------------------------------------------------------

void SoundUtility::PlayVoice(engine::AudioClip* clip) {
  if (AudioPlayer* player = Player(kVoiceFirst)) player->Play(clip, PlayMode::Default);
}

void SoundUtility::StopVoice() {
  AudioPlayer* player = Player(kVoiceFirst);
  // Time 0 cuts the voice off at once, without a fade.
  if (player && player->isPlaying()) player->Stop(0);
}

bool SoundUtility::IsPlayingVoice() {
  // Covers the four voice players, indices 10 to 13, while PlayVoice and StopVoice use index 10
  // alone.
  for (int i = kVoiceFirst; i <= kVoiceLast; ++i)
    if (AudioPlayer* player = Player(i); player && player->isPlaying()) return true;
  return false;
}

// --- volumes --------------------------------------------------------------------------------------

void SoundUtility::SetVolume(int first, int last, float volume) {
  // Both ends are included, so the effect volume reaches indices 2 to 9. Players that are missing
  // or have no source are skipped.
  for (int i = first; i <= last; ++i)
    if (AudioPlayer* player = Player(i); player && player->source()) player->source()->SetVolume(volume);
}

void SoundUtility::SetBGMVolume(float volume) { SetVolume(kBgmFirst, kBgmLast, volume); }
void SoundUtility::SetSEVolume(float volume) { SetVolume(kSeFirst, kSeLast, volume); }
void SoundUtility::SetVoiceVolume(float volume) { SetVolume(kVoiceFirst, kVoiceLast, volume); }

}  // namespace Sound
