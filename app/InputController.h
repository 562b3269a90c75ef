#pragma once
#include <cstdint>

namespace engine {
class SceneObject;
}

namespace app {

// The input block: a counter of outstanding blocks that switches the extended input module off
// while it is not zero, and short per-object locks against repeated taps.
class InputController {
 public:
  static constexpr float DEFAULT_LOCK_TIME = 0.5F;

  // +1 / -1; afterwards the module is enabled exactly when the counter is 0. An Enable without
  // its Disable drives the counter below zero, which blocks too.
  static void Disable();
  static void Enable();
  static bool IsEnable();
  static int Counter();
  // Counter to 0, module on.
  static void ForceEnable();
  // Every lock cleared, then ForceEnable.
  static void ForceReset();

  // False when `locker` is already locked; otherwise locks it for `time` seconds of real time
  // (a routine on the extended input module ends it, whatever the time scale) and returns true.
  static bool Lock(engine::SceneObject* locker, float time = DEFAULT_LOCK_TIME);
  static bool IsLocked(const engine::SceneObject* locker);

 private:
  static void Apply();
};

}  // namespace app
