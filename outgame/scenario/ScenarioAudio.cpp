/*
 * Turns script command lines into playback, fades and stops on the application's shared audio
 * players. LoadAudio must register a clip name before Play accepts it, and the type stored there
 * picks the player and the volume. Music changes go through the SwitchBGM routine, which fades the
 * old track out and waits on counters that Update advances each frame. Script volumes are factors
 * that get multiplied by the option volumes read in Awake.
 */
#include "outgame/scenario/ScenarioAudio.h"

#include <memory>

#include "app/sound/AudioManager.h"
#include "app/sound/SoundUtility.h"
#include "data/records/RecordBanker.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/TypeRegistry.h"
#include "outgame/scenario/ScenarioDefine.h"
#include "outgame/scenario/ScenarioScriptText.h"

namespace OutGame {
namespace {

using BaseSystem::Audio::AudioManager;
using BaseSystem::Audio::AudioPlayer;
namespace Text = ScenarioScriptText;

constexpr int BGM_PLAYER = static_cast<int>(Sound::PlayerID::BGM1);
constexpr int SE_FIRST = static_cast<int>(Sound::PlayerID::SE_FIRST);
// The players a name search looks at; the last effect player is only ever the overflow.
constexpr int SE_SEARCH_LAST = static_cast<int>(Sound::PlayerID::SE7);
constexpr int SE_LAST = static_cast<int>(Sound::PlayerID::SE_LAST);

// Null when the audio manager does not exist, so callers test the result before using it.
BaseSystem::Audio::AudioClipManager* Clips() {
  if (!AudioManager::IsExist()) return nullptr;
  return AudioManager::Instance()->audioClipManager();
}

engine::AudioClip* LoadedClip(const std::string& clipName) {
  auto* clips = Clips();
  return clips ? clips->GetLoadedClip(clipName) : nullptr;
}

// An optional volume field: 1 when absent.
bool VolumeField(const std::vector<std::string_view>& command, size_t index, float& volume) {
  // Left at 1 for a missing field, which counts as valid; only a field that is present but
  // unreadable gives false.
  volume = 1;
  if (command.size() <= index) return true;
  auto parsed = Text::ParseFloat(command[index]);
  if (!parsed) return false;
  volume = *parsed;
  return true;
}

// Tally of the asynchronous clip loads, shared by LoadAudio and the load callbacks.
struct LoadCount {
  int started = 0;
  int ended = 0;
};

}  // namespace

// Keeps its own copy of the option data, so later changes to the record do not reach this object.
// Without a record the defaults stay.
void ScenarioAudio::Awake() {
  if (auto* record = data::record::RecordBanker::Instance()->optionRecord()) _option = record->Data();
}

AudioPlayer* ScenarioAudio::Player(int index) {
  if (!AudioManager::IsExist()) return nullptr;
  return AudioManager::Instance()->GetPlayer(index);
}

engine::AudioSource* ScenarioAudio::Source(int index) {
  AudioPlayer* player = Player(index);
  return player ? player->source() : nullptr;
}

// "town/night/rain" gives "rain", and a name without a slash is returned whole. Folders are lost
// here, so clips are told apart by their last part only.
std::string ScenarioAudio::ClipName(std::string_view audioName) {
  const size_t slash = audioName.rfind('/');
  return std::string(slash == std::string_view::npos ? audioName : audioName.substr(slash + 1));
}

// Checks the name part by part between slashes: "town/rain" passes, while "/rain", "town//rain",
// "town/" and "../rain" fail on an empty or dotted part. Any backslash fails the whole name.
bool ScenarioAudio::IsLoadableName(std::string_view audioName) {
  if (audioName.empty() || audioName.find('\\') != std::string_view::npos) return false;
  size_t start = 0;
  while (true) {
    const size_t slash = audioName.find('/', start);
    const std::string_view part = audioName.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string_view::npos) return true;
    start = slash + 1;
  }
}

bool ScenarioAudio::IsRegistered(const std::string& clipName) const {
  for (const auto& [name, type] : _audioDictionary)
    if (name == clipName) return true;
  return false;
}

// --- preloading --------------------------------------------------------------------------------

engine::Routine ScenarioAudio::LoadAudio(std::vector<std::string> bgmList, std::vector<std::string> soundList,
                                         std::vector<std::string> voiceList) {
  // Held by shared pointer because a load callback can still arrive after the time-out has ended
  // this routine and its locals are gone.
  auto count = std::make_shared<LoadCount>();
  const std::pair<const std::vector<std::string>*, std::pair<AudioType, const std::string*>> lists[] = {
      {&bgmList, {AudioType::BGM, &_BGM_ASSET_PATH}},
      {&soundList, {AudioType::Sound, &_SOUND_ASSET_PATH}},
      {&voiceList, {AudioType::Voice, &_VOICE_ASSET_PATH}},
  };
  for (const auto& [list, kind] : lists) {
    for (const std::string& name : *list) {
      if (name.empty()) continue;
      const size_t slash = name.rfind('/');
      // "town/night/rain" gives the folder "/town/night", which is appended to the asset path of
      // the list's kind; a bare name adds nothing.
      const std::string folder = slash == std::string::npos ? std::string() : "/" + name.substr(0, slash);
      const std::string clipName = ClipName(name);
      // The first entry for a clip name wins, also across the three lists: "a/rain" as music
      // followed by "b/rain" as sound keeps only the music entry.
      if (clipName.find(NEVER_PRELOADED) != std::string::npos || IsRegistered(clipName)) continue;
      // Script text reaches the loader only as a clip name under the desk's own folders.
      if (!IsLoadableName(name)) continue;
      // Registered before the load is started or finished, so a registered name is no proof of a
      // loaded clip; Play checks both.
      _audioDictionary.emplace_back(clipName, kind.first);
      auto* clips = Clips();
      if (!clips || clips->GetLoadedClip(clipName)) continue;
      // Counted before the call, so ended cannot overtake started even if the callback runs at
      // once.
      ++count->started;
      clips->LoadClipAsync(*kind.second + folder, clipName, [count](engine::AudioClip*) { ++count->ended; });
    }
  }
  // Waits for success or failure alike, but for about LOAD_TIME_OUT seconds at most, so one stuck
  // load cannot hold up the stage. A clip that arrives later can still be played.
  float waited = 0;
  while (count->ended < count->started) {
    if (waited >= LOAD_TIME_OUT) break;
    co_await engine::WaitForNextFrame{};
    waited += engine::Time::DeltaTime();
  }
}

// --- playing -----------------------------------------------------------------------------------

void ScenarioAudio::Play(const std::string& audioName, AudioType type, float startTime, bool isSystem,
                         bool isLoopSound, std::function<void()> callback) {
  // The registered type decides player, looping and volume; the type argument only decides whether
  // playback goes through the music switch. An unregistered or unloaded clip returns without
  // running the callback.
  const std::string clipName = ClipName(audioName);
  const AudioType* registered = nullptr;
  for (const auto& [name, kind] : _audioDictionary)
    if (name == clipName) registered = &kind;
  engine::AudioClip* clip = registered ? LoadedClip(clipName) : nullptr;
  if (!clip) return;
  int index = BGM_PLAYER;
  if (*registered == AudioType::Voice) {
    index = static_cast<int>(_voiceEffect);
  } else if (*registered == AudioType::Sound) {
    // Takes the first idle effect player in the search range. When all are busy the overflow
    // player is used, and whatever it was playing is replaced.
    index = SE_LAST;
    for (int i = SE_FIRST; i <= SE_SEARCH_LAST; ++i) {
      AudioPlayer* player = Player(i);
      if (player && !player->isPlaying()) {
        index = i;
        break;
      }
    }
  }
  engine::AudioSource* source = Source(index);
  if (!source) return;
  // Set on every play because the players are reused and would otherwise keep the loop flag of
  // their previous clip. Voices never loop.
  source->SetLoop(*registered == AudioType::BGM || (*registered == AudioType::Sound && isLoopSound));
  if (type == AudioType::BGM) {
    // Only one switch may run at a time, or two routines would fade and swap clips on the same
    // player.
    if (_bgmSwitch) StopRoutine(_bgmSwitch);
    _bgmSwitch = StartRoutine(SwitchBGM(clip, startTime, std::move(callback)));
    return;
  }
  source->SetClip(clip);
  source->Play();
  source->SetTime(startTime);
  if (*registered == AudioType::Voice) {
    source->SetVolume(_voiceVolume);
  } else if (*registered == AudioType::Sound) {
    // _soundVolume already contains the option volume, so neither branch multiplies by it again.
    const float volume = isSystem ? Option().SEVolume() : _soundVolume;
    source->SetVolume(volume);
    _soundFromVolume = volume;
  }
  // Runs once playback has started, not when the clip ends.
  if (callback) callback();
}

engine::Routine ScenarioAudio::SwitchBGM(engine::AudioClip* clip, float startTime, std::function<void()> callback) {
  // The clip is held weakly because it may be unloaded during the fade; the swap below is then
  // skipped, but the callback still runs.
  engine::Ref<engine::AudioClip> next(clip);
  // Read before Fade overwrites _bgmToVolume with 0, so the new track can get the former level
  // back.
  const float target = _bgmToVolume;
  AudioPlayer* player = Player(BGM_PLAYER);
  if (player && player->isPlaying()) {
    // Update moves the counter this loop waits on. With nothing playing there is no fade and the
    // clip is swapped at once.
    Fade(0, BGM_SWITCH_FADE_TIME);
    while (_bgmTimeCount < _bgmTimeFade) co_await engine::WaitForNextFrame{};
  }
  if (engine::AudioSource* source = Source(BGM_PLAYER); source && next) {
    source->Stop();
    source->SetClip(next.Get());
    source->Play();
    source->SetTime(startTime);
  }
  if (callback) callback();
  // Puts the remembered target back and applies it directly: the new track does not fade in. Later
  // fades start from this value.
  _bgmToVolume = target;
  SetBGMVolume(target);
}

// Both fades are linear and idle once their count reaches their duration, as with the initial -1
// and -1. From 1 to 0 over 2 seconds, a count of 0.5 gives t = 0.25 and volume 0.75. On the last
// step t is held at 1, so the target is hit exactly.
void ScenarioAudio::Update() {
  const float dt = engine::Time::DeltaTime();
  if (_bgmTimeCount < _bgmTimeFade) {
    _bgmTimeCount += dt;
    const float t = _bgmTimeCount >= _bgmTimeFade ? 1.0F : _bgmTimeCount / _bgmTimeFade;
    SetBGMVolume(_bgmFromVolume + t * (_bgmToVolume - _bgmFromVolume));
  }
  if (_soundTimeCount < _soundTimeFade) {
    _soundTimeCount += dt;
    const float t = _soundTimeCount >= _soundTimeFade ? 1.0F : _soundTimeCount / _soundTimeFade;
    SetSoundLoopVolume(_soundFromVolume + t * (_soundToVolume - _soundFromVolume));
  }
}

// Starts from the previous target, not from the level currently heard. A duration of 0 or less
// never satisfies the test in Update, so the volume is applied here instead.
void ScenarioAudio::Fade(float toVolume, float time) {
  _bgmFromVolume = _bgmToVolume;
  _bgmToVolume = toVolume;
  _bgmTimeCount = 0;
  _bgmTimeFade = time;
  if (time <= 0) SetBGMVolume(toVolume);
}

void ScenarioAudio::FadeOutBGM() { Fade(0, 1.0F); }

// Stops each searched player whose current clip has this name, so several copies of one sound end
// together.
void ScenarioAudio::StopSound(const std::string& audioName) {
  const std::string clipName = ClipName(audioName);
  for (int i = SE_FIRST; i <= SE_SEARCH_LAST; ++i) {
    engine::AudioSource* source = Source(i);
    if (source && source->Clip() && source->Clip()->Name() == clipName) source->Stop();
  }
}

void ScenarioAudio::FadeVolumeSound(const std::string& audioName, float volume, float time) {
  // There is one set of fade fields, so a fade still running is first brought to its end volume;
  // otherwise its source would be left at a halfway level.
  if (_soundTimeCount < _soundTimeFade) {
    _soundTimeCount = _soundTimeFade;
    SetSoundLoopVolume(_soundToVolume);
  }
  const std::string clipName = ClipName(audioName);
  // Dividing by the option volume undoes the factor that SetSoundLoopVolume applies: a source at
  // 0.4 with option 0.5 starts from 0.8. With the option at 0 the division is avoided and the fade
  // starts at its target.
  const float option = Option().SEVolume();
  for (int i = SE_FIRST; i <= SE_SEARCH_LAST; ++i) {
    engine::AudioSource* source = Source(i);
    if (!source || !source->Clip() || source->Clip()->Name() != clipName) continue;
    _soundSource = source;
    // In the steps' own terms (relative to the option volume), so the first step does not jump.
    _soundFromVolume = option > 0 ? source->Volume() / option : volume;
    _soundToVolume = volume;
    _soundTimeCount = 0;
    _soundTimeFade = time;
    if (time <= 0) SetSoundLoopVolume(volume);
  }
}

// Chooses the player for the voices that follow. An unknown name keeps the current choice, and a
// voice already playing is not moved.
void ScenarioAudio::SetVoiceEffect(const std::string& effectName) {
  static constexpr std::pair<const char*, Sound::PlayerID> NAMES[] = {
      {"BGM1", Sound::PlayerID::BGM1},     {"BGM2", Sound::PlayerID::BGM2},
      {"SE_FIRST", Sound::PlayerID::SE_FIRST}, {"SE2", Sound::PlayerID::SE2},
      {"SE3", Sound::PlayerID::SE3},       {"SE4", Sound::PlayerID::SE4},
      {"SE5", Sound::PlayerID::SE5},       {"SE6", Sound::PlayerID::SE6},
      {"SE7", Sound::PlayerID::SE7},       {"SE_LAST", Sound::PlayerID::SE_LAST},
      {"Voice", Sound::PlayerID::Voice},   {"VoiceBattle", Sound::PlayerID::VoiceBattle},
      {"VoiceDivider", Sound::PlayerID::VoiceDivider}, {"VoiceOperator", Sound::PlayerID::VoiceOperator},
  };
  for (const auto& [name, id] : NAMES)
    if (effectName == name) _voiceEffect = id;
}

void ScenarioAudio::SetBGMVolume(float volume) {
  if (engine::AudioSource* source = Source(BGM_PLAYER)) source->SetVolume(Option().BGMVolume() * volume);
}

// Acts on the source last picked by FadeVolumeSound and does nothing before the first such fade or
// once that source is gone.
void ScenarioAudio::SetSoundLoopVolume(float volume) {
  if (_soundSource) _soundSource->SetVolume(Option().SEVolume() * volume);
}

// Stored for the next Play; sounds already running keep their level. Option 0.5 and script volume
// 0.6 store 0.3.
void ScenarioAudio::SetSoundVolume(float volume) { _soundVolume = Option().SEVolume() * volume; }

void ScenarioAudio::SetVoiceVolume(float volume) { _voiceVolume = Option().VoiceVolume() * volume; }

void ScenarioAudio::UnloadAudio() {
  if (auto* clips = Clips())
    for (const auto& [name, type] : _audioDictionary) clips->UnloadClip(name);
  // The players belong to the application and are used again elsewhere, so the loop flag is taken
  // off them.
  for (int i = SE_FIRST; i <= SE_SEARCH_LAST; ++i)
    if (engine::AudioSource* source = Source(i)) source->SetLoop(false);
}

// Playback and fades leave script-scaled volumes on the shared players; this puts the plain option
// volumes back.
void ScenarioAudio::ResetAudioVolumes() {
  Sound::SoundUtility::SetBGMVolume(Option().BGMVolume());
  Sound::SoundUtility::SetSEVolume(Option().SEVolume());
  Sound::SoundUtility::SetVoiceVolume(Option().VoiceVolume());
}

// --- command lines -----------------------------------------------------------------------------

bool ScenarioAudio::PlayBGM(const std::vector<std::string_view>& command, std::function<void()> endCommand) {
  // The start time is parsed before anything changes, so a malformed line leaves the music alone
  // and does not run endCommand.
  float start = 0;
  if (command.size() >= 3) {
    auto parsed = Text::ParseFloat(command[2]);
    if (!parsed) return false;
    start = *parsed;
  }
  const std::string name = command.size() >= 2 ? std::string(command[1]) : std::string();
  // A line without a track name is the stop command: it cuts the music without a fade.
  if (name.empty()) {
    if (engine::AudioSource* source = Source(BGM_PLAYER)) source->Stop();
    if (endCommand) endCommand();
    return true;
  }
  // Play drops the callback when it has no clip or source. Testing the same conditions here lets
  // endCommand run anyway, so the script goes on.
  const std::string clipName = ClipName(name);
  if (!IsRegistered(clipName) || !LoadedClip(clipName) || !Source(BGM_PLAYER)) {
    // The music that plays stays; the script does not wait for a track that cannot come.
    if (endCommand) endCommand();
    return true;
  }
  Play(name, AudioType::BGM, start, false, true, std::move(endCommand));
  return true;
}

// Field 0 is the command word, then come the target volume and the time in whole milliseconds,
// scaled to the seconds that Update counts in.
bool ScenarioAudio::Fade(const std::vector<std::string_view>& command) {
  if (command.size() < 3) return false;
  auto volume = Text::ParseFloat(command[1]);
  auto millis = Text::ParseInt(command[2]);
  if (!volume || !millis) return false;
  Fade(*volume, static_cast<float>(*millis) * ScenarioDefine::SEC_TO_MILLI);
  return true;
}

// True means the line was well formed, not that a sound was heard: an unknown clip name also gives
// true.
bool ScenarioAudio::PlaySound(const std::vector<std::string_view>& command, bool loop) {
  float volume = 1;
  if (command.size() < 2 || !VolumeField(command, 2, volume)) return false;
  // Must come before Play, which reads the stored volume when it starts the source.
  SetSoundVolume(volume);
  Play(std::string(command[1]), AudioType::Sound, 0, false, loop, nullptr);
  return true;
}

// The fields are the name, the target volume and the time in milliseconds. All are needed, and
// both numbers are parsed before any fade is touched.
bool ScenarioAudio::FadeVolumeSound(const std::vector<std::string_view>& command) {
  if (command.size() < 4) return false;
  auto volume = Text::ParseFloat(command[2]);
  auto millis = Text::ParseInt(command[3]);
  if (!volume || !millis) return false;
  FadeVolumeSound(std::string(command[1]), *volume, static_cast<float>(*millis) * ScenarioDefine::SEC_TO_MILLI);
  return true;
}

bool ScenarioAudio::StopSound(const std::vector<std::string_view>& command) {
  if (command.size() < 2) return false;
  StopSound(std::string(command[1]));
  return true;
}

bool ScenarioAudio::PlayVoice(const std::vector<std::string_view>& command) {
  float volume = 1;
  if (command.size() < 2 || !VolumeField(command, 2, volume)) return false;
  // Set first for the same reason as in PlaySound. The value also stays in force for later voices
  // until it is set again.
  SetVoiceVolume(volume);
  Play(std::string(command[1]), AudioType::Voice, 0, false, false, nullptr);
  return true;
}

ENGINE_REGISTER_TYPE(ScenarioAudio);

}  // namespace OutGame
