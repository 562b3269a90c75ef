#include "engine/Routine.h"

#include <exception>
#include <string>

#include "engine/Debug.h"
#include "engine/detail/Clock.h"
#include "engine/detail/Scheduler.h"

namespace engine {

namespace detail {
int64_t CurrentFrame() { return TheClock().frameCount; }
double CurrentTime() { return TheClock().time; }
double CurrentRealtime() { return TheClock().realtime; }
bool InEndOfFrame() { return TheClock().inEndOfFrame; }
int64_t FixedStepCount() { return TheClock().fixedStepCount; }
}  // namespace detail

bool RoutineHandle::IsRunning() const {
  auto entry = entry_.lock();
  return entry && !entry->finished;
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::Done() const { return !handle_ || handle_.done(); }

void Routine::Begin() {
  if (!Done()) Resume();
}

void Routine::Resume() {
  handle_.resume();
  if (handle_.done()) {
    auto& promise = handle_.promise();
    promise.finishedFrame = detail::CurrentFrame();
    if (promise.error) {
      std::exception_ptr error = std::exchange(promise.error, nullptr);
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        Debug::LogException(std::string("routine ended by an exception: ") + e.what());
      } catch (...) {
        Debug::LogException("routine ended by an unknown exception");
      }
    }
  }
}

bool Routine::Step() {
  if (Done()) return false;
  auto& wait = handle_.promise().wait;
  if (wait.kind == detail::WaitKind::Nested && wait.child && !wait.child->Done()) {
    wait.child->Step();
    return true;
  }
  Resume();
  return !Done();
}

bool Routine::Tick(detail::Phase phase) {
  using detail::Phase;
  using detail::WaitKind;
  if (Done()) return true;
  auto& wait = handle_.promise().wait;
  const int64_t now = detail::CurrentFrame();

  if (wait.kind == WaitKind::Nested) {
    Routine* child = wait.child.get();
    if (child && !child->Done()) {
      child->Tick(phase);
      if (!child->Done()) return false;
    }
    // The caller resumes in the frame after the nested routine ended.
    int64_t ended = child ? child->handle_ ? child->handle_.promise().finishedFrame : -1 : -1;
    if (phase != Phase::Update || ended >= now) return false;
    Resume();
    return Done();
  }

  if (now < wait.notBeforeFrame) return false;
  bool ready = false;
  switch (wait.kind) {
    case WaitKind::EndOfFrame:
      ready = phase == Phase::EndOfFrame;
      break;
    case WaitKind::Fixed:
      ready = phase == Phase::Fixed && static_cast<double>(detail::FixedStepCount()) >= wait.until;
      break;
    default:
      if (phase != Phase::Update) return false;
      switch (wait.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame:
          ready = true;
          break;
        case WaitKind::Seconds:
          ready = detail::CurrentTime() >= wait.until;
          break;
        case WaitKind::Realtime:
          ready = detail::CurrentRealtime() >= wait.until;
          break;
        case WaitKind::Until:
          ready = !wait.predicate || wait.predicate();
          break;
        case WaitKind::While:
          ready = !wait.predicate || !wait.predicate();
          break;
        case WaitKind::Poll:
          ready = !wait.predicate || !wait.predicate();
          break;
        default:
          break;
      }
  }
  if (!ready) return false;
  Resume();
  return Done();
}

std::suspend_always Routine::promise_type::await_transform(Routine&& child) {
  Set(detail::WaitKind::Nested);
  wait.child = std::make_unique<Routine>(std::move(child));
  wait.child->Begin();
  return {};
}

}  // namespace engine
