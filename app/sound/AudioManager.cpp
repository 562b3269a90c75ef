/*
 * Builds the players from the settings templates, finds a listener and creates the clip store, all
 * in OnInitialize. Players can be reached by index or key; the key list only maps to an index, so
 * both ways end in the same bounds check. Effect clips noted with AddPlayedSEClip stay on record
 * until the next Update clears them. Without settings the initialisation stops early, leaving no
 * players and no clip store, and the player and loader getters then give null.
 */
#include "app/sound/AudioManager.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/detail/SceneObjectImpl.h"

namespace BaseSystem::Audio {

void AudioManager::OnInitialize() {
  _audioSettings = engine::Resources::Load<AudioSettings>(AudioSettings::PATH);
  AudioSettings* settings = _audioSettings.Get();
  if (!settings) {
    engine::Debug::LogError(std::string("audio settings '") + AudioSettings::PATH +
                            "' are missing: no players, no clips");
    return;
  }
  if (!settings->audioPlayers.empty()) {
    engine::SceneObject* holder = engine::SceneObject::Create("AudioPlayers");
    holder->GetTransform()->SetParent(GetTransform(), false);
    for (const auto& templ : settings->audioPlayers) {
      // An unreadable template keeps its place empty so the indexes still match.
      engine::SceneObject* copy = templ ? engine::Instantiate(templ.Get(), holder->GetTransform(), false) : nullptr;
      AudioPlayer* player = copy ? copy->GetComponent<AudioPlayer>() : nullptr;
      if (!player)
        engine::Debug::LogError("audio player template " + std::to_string(_audioPlayers.size()) + " has no player");
      // Added even when null: with the second of three templates unreadable, the third is still
      // player 2.
      _audioPlayers.emplace_back(player);
    }
    for (size_t i = 0; i < _audioPlayers.size(); ++i) {
      AudioPlayer* player = _audioPlayers[i].Get();
      if (!player) continue;
      auto known = std::find_if(_audioPlayerDic.begin(), _audioPlayerDic.end(),
                                [&](const auto& e) { return e.first == player->key(); });
      // The first player of a key wins; a later one with the same key can be reached only by
      // index.
      if (known == _audioPlayerDic.end()) _audioPlayerDic.emplace_back(player->key(), static_cast<int>(i));
    }
  }
  _audioListener = engine::FindObjectOfType<engine::AudioListener>();
  // Added only when the search found none, so an existing listener is reused.
  if (!_audioListener) _audioListener = GetSceneObject()->AddComponent<engine::AudioListener>();
  _audioMixer = settings->mixer;
  _audioClipManager = std::make_unique<AudioClipManager>();
}

void AudioManager::OnFinalize() {
  if (_audioClipManager) _audioClipManager->UnloadClipsAll();
  _audioClipManager.reset();
}

void AudioManager::Update() { playedSEAudioClips.clear(); }

IAudioClipLoader* AudioManager::audioClipLoader() const {
  return _audioClipManager ? _audioClipManager->audioClipLoader() : nullptr;
}

void AudioManager::SetAudioClipLoader(std::shared_ptr<IAudioClipLoader> loader) {
  if (_audioClipManager) _audioClipManager->SetAudioClipLoader(std::move(loader));
}

AudioPlayer* AudioManager::GetPlayer(int index) const {
  // Checked before the cast: -1 as size_t would be a huge index, and the vector's operator[] does
  // no range check of its own.
  if (index < 0 || index >= static_cast<int>(_audioPlayers.size())) return nullptr;
  return _audioPlayers[static_cast<size_t>(index)].Get();
}

AudioPlayer* AudioManager::GetPlayer(const std::string& key) const {
  for (const auto& [k, index] : _audioPlayerDic)
    if (k == key) return GetPlayer(index);
  return nullptr;
}

void AudioManager::AddPlayedSEClip(engine::AudioClip* clip) { playedSEAudioClips.emplace_back(clip); }

bool AudioManager::IsPlayedSEOnFrame(engine::AudioClip* clip) const {
  // Compares the clip object, not its name, so two clips sharing a name count separately.
  return std::any_of(playedSEAudioClips.begin(), playedSEAudioClips.end(),
                     [clip](const engine::Ref<engine::AudioClip>& c) { return c.Get() == clip; });
}

ENGINE_REGISTER_TYPE(AudioManager);

}  // namespace BaseSystem::Audio
