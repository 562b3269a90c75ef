#pragma once
#include "engine/Object.h"
#include "engine/RefList.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioMixer.h"

namespace BaseSystem::Audio {

// The audio set-up read at boot: the mixer and the player templates, in player-index order.
class AudioSettings : public engine::Object {
 public:
  static constexpr const char* PATH = "Sound/AudioSettings";

  engine::Ref<engine::AudioMixer> mixer;
  // Templates whose root carries an AudioPlayer with its configured audio source.
  engine::RefList<engine::SceneObject> audioPlayers;
  bool enable3D = false;  // kept with the asset; nothing reads it

  static void DescribeFields(auto& f) {
    f.Field("mixer", &AudioSettings::mixer);
    f.Field("audioPlayers", &AudioSettings::audioPlayers);
    f.Field("enable3D", &AudioSettings::enable3D);
  }
};

}  // namespace BaseSystem::Audio
