#pragma once
#include <memory>

#include "engine/World.h"

namespace foundation {

// Plain-object singleton made by Create; lives until Release or the end of the process.
template <class T>
class Singleton {
 public:
  static T* Instance() { return Slot().get(); }
  static void Create() {
    if (!Slot()) Slot() = std::make_unique<T>();
  }
  static void Release() { Slot().reset(); }

 private:
  static std::unique_ptr<T>& Slot() {
    static std::unique_ptr<T> slot;
    static engine::ResetHookRegistration reset([] { slot.reset(); });
    return slot;
  }
};

}  // namespace foundation
