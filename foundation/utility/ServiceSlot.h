#pragma once
#include <atomic>
#include <memory>

#include "engine/Object.h"
#include "engine/World.h"

namespace app {

// (Kept in namespace app where it started; lives here so that every layer above the
// foundation can own an interface that a higher one installs.)
// The one installed implementation of a service interface that a later subsystem provides
// (the lobby manager, the help dialogs, the sound front end...). Empty until installed; a world
// reset empties it. A component can install itself: it counts as absent once destroyed.
template <class I>
class ServiceSlot {
 public:
  // In line at every caller: the battle asks its slots some thousands of times a battle.
  [[gnu::always_inline]] static I* Get() {
    State& s = S();
    if (s.owned) return s.owned.get();
    if (s.raw && s.owner) return s.raw;
    return nullptr;
  }
  static void Set(std::shared_ptr<I> service) {
    State& s = S();
    s = State{};
    s.owned = std::move(service);
  }
  // A component (or other engine object) that implements the interface itself.
  static void Set(I* service, engine::Object* owner) {
    State& s = S();
    s = State{};
    s.raw = service;
    s.owner = owner;
  }
  static void Clear() { S() = State{}; }

 private:
  struct State {
    std::shared_ptr<I> owned;
    I* raw = nullptr;
    engine::Ref<engine::Object> owner;
  };
  // The state and the reset hook that empties it, made together on first use.
  struct Held {
    Held() : reset([this] { state = State{}; }) {}
    State state;
    engine::ResetHookRegistration reset;
  };
  // Where the state is once made: a look-up tests one pointer in line, and only the first one
  // calls out to make it. Plain data, so it needs no guard of its own.
  static inline std::atomic<State*> made_{nullptr};
  [[gnu::noinline]] static State& Make() {
    static Held held;
    made_.store(&held.state, std::memory_order_release);
    return held.state;
  }
  [[gnu::always_inline]] static State& S() {
    if (State* s = made_.load(std::memory_order_acquire)) [[likely]]
      return *s;
    return Make();
  }
};

}  // namespace app
