#pragma once
// The store of loaded clips: clips loaded one by one, by name, and clips loaded as a group, by
// group name. It remembers which loader target each entry came from so that unloading gives
// the target back. A second request for a held clip or group answers in the same call.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/sound/IAudioClipLoader.h"
#include "engine/AudioClip.h"

namespace BaseSystem::Audio {

class AudioClipManager {
 public:
  using ClipCallback = std::function<void(engine::AudioClip*)>;
  using ClipsCallback = std::function<void(std::vector<engine::AudioClip*>)>;

  AudioClipManager();
  // Unloads everything it holds.
  ~AudioClipManager();
  AudioClipManager(const AudioClipManager&) = delete;
  AudioClipManager& operator=(const AudioClipManager&) = delete;

  IAudioClipLoader* audioClipLoader() const { return _audioClipLoader.get(); }
  void SetAudioClipLoader(std::shared_ptr<IAudioClipLoader> loader) { _audioClipLoader = std::move(loader); }

  // Calls back with the clip of that name (null when none came), loading it when not held.
  // Does nothing without a loader.
  void LoadClipAsync(const std::string& target, const std::string& clipName, ClipCallback callback);
  // Calls back with the group's clips, loading and registering them when the group is not held.
  // Does nothing without a loader.
  void LoadClipsAsync(const std::string& target, const std::string& clipGroupName, ClipsCallback callback);
  // Stores clips under a group directly; false for no clips or a group already held.
  bool RegisterAudioClips(const std::string& clipGroupName, const std::vector<engine::AudioClip*>& clips);

  engine::AudioClip* GetLoadedClip(const std::string& clipName) const;
  engine::AudioClip* GetLoadedClip(const std::string& clipGroupName, const std::string& clipName) const;
  bool IsGroupLoaded(const std::string& clipGroupName) const { return Find(_audioClipsInfo, clipGroupName) != nullptr; }

  bool UnloadClip(const std::string& clipName);
  bool UnloadClips(const std::string& clipGroupName);
  void UnloadClipsAll();

  // Insertion-ordered name → value lists; the stores hold tens of entries.
  template <class V>
  using Named = std::vector<std::pair<std::string, V>>;
  using ClipMap = Named<engine::Ref<engine::AudioClip>>;
  const ClipMap& GetAudioClipInfo() const { return _audioClipInfo; }
  // The loader target recorded for a clip or group name, if any.
  const std::string* GetAssetTarget(const std::string& name) const { return Find(_audioAssetInfo, name); }

  template <class V>
  static const V* Find(const Named<V>& list, const std::string& name) {
    for (const auto& [key, value] : list)
      if (key == name) return &value;
    return nullptr;
  }

 private:
  ClipMap _audioClipInfo;
  Named<ClipMap> _audioClipsInfo;
  Named<std::string> _audioAssetInfo;
  std::shared_ptr<IAudioClipLoader> _audioClipLoader;
  // Loader callbacks that arrive after the store is gone find this expired.
  std::shared_ptr<AudioClipManager*> _self;
};

}  // namespace BaseSystem::Audio
