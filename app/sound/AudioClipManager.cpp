/*
 * Keeps loaded clips until they are unloaded by name, by group or all together. A load request
 * first looks in the store; on a miss the loader's callback fills the store and then answers the
 * caller. Unloading frees the audio data and drops the entry before the recorded target goes back
 * to the loader. Find returns pointers into the vectors, which an insertion or erase may
 * invalidate, so values still needed afterwards are copied first.
 */
#include "app/sound/AudioClipManager.h"

#include <algorithm>

namespace BaseSystem::Audio {
namespace {

template <class V>
bool Erase(AudioClipManager::Named<V>& list, const std::string& name) {
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.first == name; });
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

void UnloadData(engine::AudioClip* clip) {
  if (clip) clip->UnloadAudioData();
}

}  // namespace

AudioClipManager::AudioClipManager() : _self(std::make_shared<AudioClipManager*>(this)) {}

AudioClipManager::~AudioClipManager() { UnloadClipsAll(); }

void AudioClipManager::LoadClipAsync(const std::string& target, const std::string& clipName, ClipCallback callback) {
  if (!_audioClipLoader) return;
  if (const auto* held = Find(_audioClipInfo, clipName)) {
    if (callback) callback(held->Get());
    return;
  }
  std::weak_ptr<AudioClipManager*> self = _self;
  auto store = [self, target, clipName, callback](std::vector<engine::AudioClip*> clips) {
    // A single load uses just the first clip delivered; an empty result stores nothing, so the
    // next request for the name asks the loader again.
    engine::AudioClip* clip = !clips.empty() ? clips.front() : nullptr;
    auto alive = self.lock();
    if (alive && clip) {
      AudioClipManager& m = **alive;
      // The first of two overlapping loads is the one kept.
      if (!Find(m._audioClipInfo, clipName)) m._audioClipInfo.emplace_back(clipName, clip);
      if (!Find(m._audioAssetInfo, clipName)) m._audioAssetInfo.emplace_back(clipName, target);
    }
    // Runs even when the store is gone or nothing was stored, so the caller still gets its answer.
    if (callback) callback(clip);
  };
  _audioClipLoader->LoadClipAsync(target, clipName, std::move(store));
}

void AudioClipManager::LoadClipsAsync(const std::string& target, const std::string& clipGroupName,
                                      ClipsCallback callback) {
  if (!_audioClipLoader) return;
  if (const auto* held = Find(_audioClipsInfo, clipGroupName)) {
    std::vector<engine::AudioClip*> clips;
    for (const auto& [name, clip] : *held) clips.push_back(clip.Get());
    if (callback) callback(std::move(clips));
    return;
  }
  std::weak_ptr<AudioClipManager*> self = _self;
  _audioClipLoader->LoadClipsAsync(
      target, clipGroupName, [self, target, clipGroupName, callback](std::vector<engine::AudioClip*> clips) {
        if (auto alive = self.lock()) {
          AudioClipManager& m = **alive;
          // Registering fails for an empty result or for a group that an overlapping load stored
          // first; no target is recorded then.
          if (m.RegisterAudioClips(clipGroupName, clips) && !Find(m._audioAssetInfo, clipGroupName))
            m._audioAssetInfo.emplace_back(clipGroupName, target);
        }
        // The caller gets the loader's full list, while a later request for the held group gets
        // the filtered one: for live clips named a, a and b that is three now and two later.
        if (callback) callback(std::move(clips));
      });
}

bool AudioClipManager::RegisterAudioClips(const std::string& clipGroupName,
                                          const std::vector<engine::AudioClip*>& clips) {
  if (clips.empty() || Find(_audioClipsInfo, clipGroupName)) return false;
  ClipMap group;
  for (engine::AudioClip* clip : clips) {
    if (!engine::IsAlive(clip)) continue;     // nothing to key a missing clip by
    if (Find(group, clip->Name())) continue;  // the first of one name is the one kept
    group.emplace_back(clip->Name(), clip);
  }
  // Stored even when every clip was missing, so the group then counts as held with nothing in it.
  _audioClipsInfo.emplace_back(clipGroupName, std::move(group));
  return true;
}

engine::AudioClip* AudioClipManager::GetLoadedClip(const std::string& clipName) const {
  const auto* clip = Find(_audioClipInfo, clipName);
  return clip ? clip->Get() : nullptr;
}

engine::AudioClip* AudioClipManager::GetLoadedClip(const std::string& clipGroupName,
                                                   const std::string& clipName) const {
  const ClipMap* group = Find(_audioClipsInfo, clipGroupName);
  if (!group) return nullptr;
  const auto* clip = Find(*group, clipName);
  return clip ? clip->Get() : nullptr;
}

bool AudioClipManager::UnloadClip(const std::string& clipName) {
  const auto* held = Find(_audioClipInfo, clipName);
  if (!held) return false;
  // Copied because held points into the list, and Erase would leave it dangling.
  engine::Ref<engine::AudioClip> clip = *held;
  Erase(_audioClipInfo, clipName);
  if (!clip || !clip->UnloadAudioData()) return false;
  if (const std::string* target = Find(_audioAssetInfo, clipName); target && _audioClipLoader) {
    std::string copy = *target;
    Erase(_audioAssetInfo, clipName);
    _audioClipLoader->UnloadClip(copy);
  }
  return true;
}

bool AudioClipManager::UnloadClips(const std::string& clipGroupName) {
  const ClipMap* held = Find(_audioClipsInfo, clipGroupName);
  if (!held) return false;
  for (const auto& [name, clip] : *held) UnloadData(clip.Get());
  Erase(_audioClipsInfo, clipGroupName);
  // RegisterAudioClips records no target itself, so a group stored directly can have none to give
  // back.
  if (const std::string* target = Find(_audioAssetInfo, clipGroupName)) {
    std::string copy = *target;
    Erase(_audioAssetInfo, clipGroupName);
    if (_audioClipLoader) _audioClipLoader->UnloadClip(copy);
  }
  return true;
}

void AudioClipManager::UnloadClipsAll() {
  for (const auto& [name, clip] : _audioClipInfo) UnloadData(clip.Get());
  _audioClipInfo.clear();
  for (const auto& [group, clips] : _audioClipsInfo)
    for (const auto& [name, clip] : clips) UnloadData(clip.Get());
  _audioClipsInfo.clear();
  // Moved into a local so that the store is already empty when the loader is called; the clear
  // gives the moved-from vector a definite state.
  auto targets = std::move(_audioAssetInfo);
  _audioAssetInfo.clear();
  if (_audioClipLoader)
    for (const auto& [name, target] : targets) _audioClipLoader->UnloadClip(target);
}

}  // namespace BaseSystem::Audio
