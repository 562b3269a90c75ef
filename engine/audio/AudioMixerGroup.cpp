/*
 * Derives a group's path from its parent's and multiplies volumes up the parent chain: 0.5 under a
 * root of 0.8 gives 0.4.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/audio/AudioMixer.h"

namespace engine {

AudioMixerGroup::AudioMixerGroup(AudioMixer* mixer, AudioMixerGroup* parent, std::string name)
    : Object(name), mixer_(mixer), parent_(parent), path_(parent ? parent->Path() + "/" + name : std::move(name)) {}

float AudioMixerGroup::EffectiveVolume() const {
  float volume = volume_;
  for (const AudioMixerGroup* g = Parent(); g; g = g->Parent()) volume *= g->Volume();
  return volume;
}

}  // namespace engine
