/*
 * Holds one volume and one pause flag shared by all listeners, reached through S().
 */
#include "engine/audio/AudioListener.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/detail/SceneObjectImpl.h"

namespace engine {
namespace {

struct ListenerState {
  float volume = 1;
  bool paused = false;
};

ListenerState& S() {
  static ListenerState state;
  // Registered once, on first use; the hook assigns defaults in place, so the reference S()
  // returns stays valid.
  static ResetHookRegistration reset([] { state = ListenerState{}; });
  return state;
}

}  // namespace

float AudioListener::Volume() { return S().volume; }
void AudioListener::SetVolume(float volume) { S().volume = volume; }
bool AudioListener::Pause() { return S().paused; }
void AudioListener::SetPause(bool paused) { S().paused = paused; }

ENGINE_REGISTER_TYPE(AudioListener);

}  // namespace engine
