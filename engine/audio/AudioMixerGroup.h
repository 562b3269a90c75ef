#pragma once
#include <string>

#include "engine/Object.h"

namespace engine {

class AudioMixer;

// One group of a mixer, named by its path from the root group ("Master/BGM"). Its volume
// (linear, 1 = as played) scales everything routed to it and to the groups below it.
class AudioMixerGroup : public Object {
 public:
  AudioMixerGroup(AudioMixer* mixer, AudioMixerGroup* parent, std::string name);

  AudioMixer* Mixer() const { return mixer_.Get(); }
  AudioMixerGroup* Parent() const { return parent_.Get(); }
  const std::string& Path() const { return path_; }

  float Volume() const { return volume_; }
  void SetVolume(float volume) { volume_ = volume; }
  // This group's volume times every group's above it.
  float EffectiveVolume() const;

 private:
  Ref<AudioMixer> mixer_;
  Ref<AudioMixerGroup> parent_;
  std::string path_;
  float volume_ = 1;
};

}  // namespace engine
