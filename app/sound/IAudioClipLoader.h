#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/AudioClip.h"

namespace BaseSystem::Audio {

// Receives the clips a loader delivered; an element is null when that clip could not be read.
using RegisterCallback = std::function<void(std::vector<engine::AudioClip*>)>;

// Where the clip store gets its clips from.
class IAudioClipLoader {
 public:
  virtual ~IAudioClipLoader() = default;
  // Loads the clip `name` from `target` and calls `registerer` with an array holding it.
  virtual void LoadClipAsync(const std::string& target, const std::string& name, RegisterCallback registerer) = 0;
  // Loads a group of clips from `target` and calls `registerer` with them.
  virtual void LoadClipsAsync(const std::string& target, const std::string& name, RegisterCallback registerer) = 0;
  // Gives `target` back.
  virtual void UnloadClip(const std::string& target) = 0;
};

}  // namespace BaseSystem::Audio
