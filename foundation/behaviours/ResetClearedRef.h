#pragma once
#include "engine/Object.h"
#include "engine/World.h"

namespace foundation {

// A reference kept for the program's life and emptied by every world reset, one per Owner. The
// reference and the reset hook that clears it are made together on first use: a look-up then
// tests one guard, in line, instead of calling out to test two.
template <class Owner, class T>
[[gnu::always_inline]] inline engine::Ref<T>& ResetClearedRef() {
  struct Held {
    [[gnu::noinline]] Held() : reset([this] { slot.Reset(); }) {}
    engine::Ref<T> slot;
    engine::ResetHookRegistration reset;
  };
  static Held held;
  return held.slot;
}

}  // namespace foundation
