#pragma once
#include "engine/Behaviour.h"

namespace engine {

// Where the sound is heard. Its volume scales every source; while paused no source advances.
class AudioListener : public Behaviour {
 public:
  static float Volume();
  static void SetVolume(float volume);
  static bool Pause();
  static void SetPause(bool paused);

  static void DescribeFields(auto&) {}
};

}  // namespace engine
