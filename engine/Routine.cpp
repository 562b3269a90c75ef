#include "engine/Routine.h"

#include <exception>
#include <string>

#include "engine/Debug.h"
#include "engine/detail/Scheduler.h"

namespace engine {

bool RoutineHandle::IsRunning() const {
  auto task = entry_.lock();
  return task && !task->finished;
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    Destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

// The routine it awaits lives in its promise, which a coroutine frame destroys after its
// locals; the awaited one goes first, as a call stack unwinds, since it may point at them.
void Routine::Destroy() {
  if (!handle_) return;
  if (auto& target = handle_.promise().wait.target) target->child.reset();
  std::exchange(handle_, {}).destroy();
}

void Routine::Ended(Handle handle) {
  auto& promise = handle.promise();
  if (!promise.error) return;
  std::exception_ptr error = std::exchange(promise.error, nullptr);
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    Debug::LogException(std::string("routine ended by an exception: ") + e.what());
  } catch (...) {
    Debug::LogException("routine ended by an unknown exception");
  }
}

bool Routine::Step() {
  if (Done()) return false;
  auto& wait = handle_.promise().wait;
  if (Routine* child = wait.Child(); wait.kind == detail::WaitKind::Nested && child && !child->Done()) {
    child->Step();
    return true;
  }
  Resume(handle_);
  return !Done();
}

void Routine::promise_type::ClearTarget() {
  wait.held = false;
  wait.target->predicate = nullptr;
  wait.target->poll = nullptr;
  wait.target->polled = nullptr;
  wait.target->keep.reset();
  // The child goes, its place stays: a routine that awaits several in turn (a load of one part
  // after another) makes it once. An empty child is done, as a missing one is.
  if (wait.target->child) *wait.target->child = Routine();
  wait.target->awaited.reset();
}

std::suspend_always Routine::promise_type::await_transform(Routine&& child) {
  SetHeld(detail::WaitKind::Nested);
  std::unique_ptr<Routine>& place = wait.Target().child;
  if (place)
    *place = std::move(child);
  else
    place = std::make_unique<Routine>(std::move(child));
  Routine& nested = *place;
  nested.Begin();
  return {};
}

}  // namespace engine
