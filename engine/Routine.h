#pragma once
// Frame-stepped routines: C++20 coroutines that a behaviour hosts.
//
//   engine::Routine Blink(engine::Ref<Lamp> lamp) {   // parameters by value
//     while (lamp) {
//       lamp->Toggle();
//       co_await engine::WaitForSeconds{0.5f};
//     }
//   }
//   host->StartRoutine(Blink(lamp));
//
// Starting a routine runs it at once up to its first wait. Never write a capturing lambda
// as a coroutine: the captures die before the routine does.
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class AsyncOperation;
class Behaviour;

// --- waits --------------------------------------------------------------------------------
struct WaitForNextFrame {};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};
struct WaitForSeconds {
  float seconds;
};
struct WaitForSecondsRealtime {
  float seconds;
};
struct WaitUntil {
  std::function<bool()> predicate;
};
struct WaitWhile {
  std::function<bool()> predicate;
};

// Anything polled once per frame until it stops asking to wait.
template <class T>
concept KeepWaitingObject = requires(T& t) {
  { t.KeepWaiting() } -> std::convertible_to<bool>;
};

// Base for hand-written waits.
class CustomYieldInstruction {
 public:
  virtual ~CustomYieldInstruction() = default;
  virtual bool KeepWaiting() = 0;
};

namespace detail {
enum class WaitKind : uint8_t { None, NextFrame, Seconds, Realtime, Until, While, Poll, Nested, EndOfFrame, Fixed };
enum class Phase : uint8_t { Update, EndOfFrame, Fixed };
struct RoutineEntry;
}  // namespace detail

class Routine;

// A routine started on a host. Empty when the start failed.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineEntry> entry) : entry_(std::move(entry)) {}
  bool IsRunning() const;
  explicit operator bool() const { return !entry_.expired(); }
  // Awaiting a handle waits until that routine ends; the awaiting routine resumes a frame later.
  bool KeepWaiting() const { return IsRunning(); }

 private:
  friend class Behaviour;
  friend class Routine;
  std::weak_ptr<detail::RoutineEntry> entry_;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  explicit operator bool() const { return static_cast<bool>(handle_); }
  bool Done() const;

  // Steps the routine by hand: runs it to its next wait, whatever that wait is, and returns
  // whether it has more to do. A nested routine it awaits is stepped in its place.
  bool Step();

  // --- used by the engine's scheduler -------------------------------------------------------
  // Resumes the innermost routine of the chain when its wait is over for this phase;
  // returns whether this routine has finished.
  bool Tick(detail::Phase phase);
  // Runs the first step; called when the routine starts.
  void Begin();

 private:
  void Resume();
  Handle handle_{};
};

namespace detail {
struct Wait {
  WaitKind kind = WaitKind::None;
  int64_t notBeforeFrame = 0;
  double until = 0;
  std::function<bool()> predicate;
  std::unique_ptr<Routine> child;  // Nested
};
int64_t CurrentFrame();
double CurrentTime();
double CurrentRealtime();
bool InEndOfFrame();
int64_t FixedStepCount();
}  // namespace detail

struct Routine::promise_type {
  detail::Wait wait;
  std::exception_ptr error;
  int64_t finishedFrame = -1;

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }

  std::suspend_always await_transform(WaitForNextFrame) { return Set(detail::WaitKind::NextFrame); }
  std::suspend_always await_transform(std::nullptr_t) { return Set(detail::WaitKind::NextFrame); }
  // The end of this frame, unless the routine is already there.
  std::suspend_always await_transform(WaitForEndOfFrame) {
    Set(detail::WaitKind::EndOfFrame);
    wait.notBeforeFrame = detail::CurrentFrame() + (detail::InEndOfFrame() ? 1 : 0);
    return {};
  }
  // The next fixed step, which may come in this frame when several run.
  std::suspend_always await_transform(WaitForFixedUpdate) {
    Set(detail::WaitKind::Fixed);
    wait.until = static_cast<double>(detail::FixedStepCount() + 1);
    wait.notBeforeFrame = 0;
    return {};
  }
  std::suspend_always await_transform(const WaitForSeconds& w) {
    Set(detail::WaitKind::Seconds);
    wait.until = detail::CurrentTime() + w.seconds;
    return {};
  }
  std::suspend_always await_transform(const WaitForSecondsRealtime& w) {
    Set(detail::WaitKind::Realtime);
    wait.until = detail::CurrentRealtime() + w.seconds;
    return {};
  }
  // Taken by reference and copied: gcc 12 mishandles moving out of co_await temporaries.
  std::suspend_always await_transform(const WaitUntil& w) {
    Set(detail::WaitKind::Until);
    wait.predicate = w.predicate;
    return {};
  }
  std::suspend_always await_transform(const WaitWhile& w) {
    Set(detail::WaitKind::While);
    wait.predicate = w.predicate;
    return {};
  }
  // A nested routine starts at once and the caller resumes in the frame after it ends.
  std::suspend_always await_transform(Routine&& child);
  // Anything with KeepWaiting(): call objects, asynchronous operations, started routines.
  // A temporary awaited here lives until the wait ends.
  template <class T>
    requires KeepWaitingObject<std::remove_reference_t<T>>
  std::suspend_always await_transform(T&& waitable) {
    Set(detail::WaitKind::Poll);
    wait.predicate = [target = &waitable] { return static_cast<bool>(target->KeepWaiting()); };
    return {};
  }
  template <class T>
    requires KeepWaitingObject<T>
  std::suspend_always await_transform(const std::shared_ptr<T>& waitable) {
    Set(detail::WaitKind::Poll);
    wait.predicate = [target = waitable] { return static_cast<bool>(target->KeepWaiting()); };
    return {};
  }

 private:
  std::suspend_always Set(detail::WaitKind kind) {
    wait.kind = kind;
    wait.notBeforeFrame = detail::CurrentFrame() + 1;
    wait.predicate = nullptr;
    wait.child.reset();
    return {};
  }
};

}  // namespace engine
