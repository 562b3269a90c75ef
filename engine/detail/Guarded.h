#pragma once
// Runs game code on the engine's behalf: an exception it throws is logged and ends that call
// only, so one faulty behaviour or handler cannot stop the frame.
#include <exception>
#include <utility>

#include "engine/Debug.h"
#include "engine/Event.h"

namespace engine::detail {

// What the call threw, logged. Out of line and cold: a guarded call in a loop then keeps
// nothing of the logging in its registers.
[[gnu::cold, gnu::noinline]] inline void LogThrown() {
  try {
    throw;
  } catch (const std::exception& e) {
    Debug::LogException(e.what());
  } catch (...) {
    Debug::LogException("unknown exception");
  }
}

template <class Fn>
void Guarded(Fn&& fn) {
  try {
    fn();
  } catch (...) {
    LogThrown();
  }
}

// Raises the event with each handler guarded: one that throws ends its own call, and the
// handlers after it still run.
template <class... Args, class... Values>
void GuardedInvoke(const Event<Args...>& event, Values&&... values) {
  event.InvokeEach([](const auto& handler, auto&... args) { Guarded([&] { handler(args...); }); },
                   std::forward<Values>(values)...);
}

}  // namespace engine::detail
