#pragma once
#include "app/sound/IAudioClipLoader.h"

namespace Sound {

// The clip source of the audio manager: clips come from asset bundles through the asset-bundle
// manager. Each delivered load holds one reference on its bundle until UnloadClip.
class AudioClipLoader : public BaseSystem::Audio::IAudioClipLoader {
 public:
  void LoadClipAsync(const std::string& target, const std::string& name,
                     BaseSystem::Audio::RegisterCallback registerer) override;
  // Every clip of the bundle; the group name plays no part in loading.
  void LoadClipsAsync(const std::string& target, const std::string& name,
                      BaseSystem::Audio::RegisterCallback registerer) override;
  void UnloadClip(const std::string& target) override;
};

}  // namespace Sound
