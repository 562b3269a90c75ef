#pragma once
// Static methods that run when the application starts: the launcher runs those registered for
// BeforeSceneLoad before it starts the application, and those for AfterSceneLoad right after,
// once per process. Registrations come from static initialisers and, like the type registry,
// outlive world resets.
#include <cstdint>

namespace engine {

enum class RuntimeInitializeLoadType : int32_t { AfterSceneLoad = 0, BeforeSceneLoad = 1 };

class RuntimeInitialize {
 public:
  using Method = void (*)();
  static void Register(Method method, RuntimeInitializeLoadType type);
  // Runs every method registered for the phase, in registration order.
  static void Run(RuntimeInitializeLoadType type);
};

// Registers a start-up method from a static initialiser.
struct RuntimeInitializeOnLoadMethod {
  explicit RuntimeInitializeOnLoadMethod(RuntimeInitialize::Method method,
                                         RuntimeInitializeLoadType type = RuntimeInitializeLoadType::AfterSceneLoad) {
    RuntimeInitialize::Register(method, type);
  }
};

}  // namespace engine
