#pragma once
// Runs game code on the engine's behalf: an exception it throws is logged and ends that call
// only, so one faulty behaviour cannot stop the frame.
#include <exception>

#include "engine/Debug.h"

namespace engine::detail {

template <class Fn>
void Guarded(Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Debug::LogException(e.what());
  } catch (...) {
    Debug::LogException("unknown exception");
  }
}

}  // namespace engine::detail
