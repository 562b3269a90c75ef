#pragma once
#include <functional>
#include <string>

namespace engine {

// Every static registry (singleton slots, caches, managers) registers a hook here so that
// one call puts the process back into the state of a fresh start. Tests reset before each case.
class World {
 public:
  using ResetHook = std::function<void()>;

  // Registers a hook that runs on every Reset(), after the scene objects are gone.
  // Hooks stay registered for the life of the process.
  static void AddResetHook(ResetHook hook);

  // Destroys every scene object, scene, template and asset, then runs every reset hook.
  static void Reset();

  // How many times Reset has run; lets lazily registered statics notice a new world.
  static unsigned Generation();
};

// Registers a reset hook once, from a static initialiser or the first use of a registry.
struct ResetHookRegistration {
  explicit ResetHookRegistration(World::ResetHook hook) { World::AddResetHook(std::move(hook)); }
};

}  // namespace engine
