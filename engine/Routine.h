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
// Starting a routine runs it at once up to its first wait. Every wait then lasts at least
// into the next frame, except WaitForEndOfFrame (the end of this frame, unless the routine is
// already there) and WaitForFixedUpdate (the next fixed step, which may come in this frame).
// Routines whose waits end in the same part of a frame resume in the order they were started.
// Never write a capturing lambda as a coroutine: the captures die before the routine does.
#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/detail/FramePool.h"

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
// The kinds from Until on carry a predicate, a child or a handle.
enum class WaitKind : uint8_t {
  None, NextFrame, EndOfFrame, Fixed, Seconds, Realtime,
  Until, While, Poll, Nested, Join,
};
struct RoutineTask;
class Scheduler;
}  // namespace detail

class Routine;

// A routine started on a host. Empty when the start failed or the routine ended at once.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineTask> task) : entry_(std::move(task)) {}
  bool IsRunning() const;
  explicit operator bool() const { return !entry_.expired(); }
  // For code that polls by hand. A routine awaits the handle itself (see "Awaiting a routine").
  bool KeepWaiting() const { return IsRunning(); }

 private:
  friend class Behaviour;
  friend class Routine;
  std::weak_ptr<detail::RoutineTask> entry_;
};

// Awaiting a routine: `co_await Child();` (a nested routine) or `co_await handle;` (a handle
// from StartRoutine, lvalue, const or temporary) suspends the caller until that routine ends,
// however it ends: it returns, throws, is stopped, or its host is deactivated or destroyed.
// The caller then resumes in the Update phase of the frame after the one the routine ended
// in, whichever of the two started first. An empty handle, or one whose routine has already
// ended, resumes the caller next frame. A nested routine starts at once inside the co_await
// and belongs to its caller: stopping the caller stops it too.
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
  // Tested in line: most routines destroyed are empty, moved into the scheduler or a wait.
  ~Routine() {
    if (handle_) Destroy();
  }

  explicit operator bool() const { return static_cast<bool>(handle_); }
  bool Done() const { return !handle_ || handle_.done(); }

  // Steps the routine by hand: runs it to its next wait, whatever that wait is, and returns
  // whether it has more to do. A nested routine it awaits is stepped in its place.
  bool Step();

 private:
  friend class detail::Scheduler;
  // Runs the first step. In line: the scheduler's every start runs one.
  void Begin() {
    if (!Done()) Resume(handle_);
  }
  // Resumes one routine of a chain and logs the exception it ended with, if any. A routine
  // that now waits for a kind without a target lets go of what its last wait held here, once
  // it has suspended: the common waits then cost a routine no more than a store.
  static void Resume(Handle handle);
  // What Resume does once the routine is back.
  static void AfterStep(Handle handle);
  [[gnu::cold]] static void Ended(Handle handle);
  // Destroys the chain innermost first.
  void Destroy();
  Handle handle_{};
};

namespace detail {
// The parts of a wait that only the kinds from Until on have; made when a routine first needs
// them and kept for its life, so the common waits keep the coroutine frame small.
struct WaitTarget {
  std::function<bool()> predicate;      // Until, While
  // Poll: the waitable's KeepWaiting, called through a plain function on the waitable, which
  // `keep` holds when the routine shares it; true while it keeps waiting.
  bool (*poll)(void* waitable) = nullptr;
  void* polled = nullptr;
  std::shared_ptr<const void> keep;
  std::unique_ptr<Routine> child;       // Nested
  std::weak_ptr<RoutineTask> awaited;   // Join
#ifndef GAME_POOL_BYPASS
  // Made at a routine's first held wait and kept as long as it: from the pool, as its frame is.
  static void* operator new(std::size_t size) { return AllocateFrame(size); }
  static void operator delete(void* target, std::size_t size) noexcept { FreeFrame(target, size); }
#endif
};
// What a suspended routine waits for, as it asked; the scheduler works out when that is.
struct Wait {
  WaitKind kind = WaitKind::None;
  bool held = false;  // the target holds something of a wait from Until on
  float seconds = 0;  // Seconds, Realtime
  std::unique_ptr<WaitTarget> target;
  // A wait for the next frame with nothing held. Two loads: the routine has just stored `kind`
  // on its own, and a load wider than that store would wait for it to reach the cache.
  bool PlainNextFrame() const { return kind == WaitKind::NextFrame && !held; }
  WaitTarget& Target() {
    if (!target) target = std::make_unique<WaitTarget>();
    held = true;
    return *target;
  }
  const std::function<bool()>* Predicate() const { return target && target->predicate ? &target->predicate : nullptr; }
  Routine* Child() const { return target ? target->child.get() : nullptr; }
};
}  // namespace detail

struct Routine::promise_type {
  detail::Wait wait;
  std::exception_ptr error;

  // Frames come from the engine's frame pool (engine/detail/FramePool.h).
  static void* operator new(std::size_t size) { return detail::AllocateFrame(size); }
  static void operator delete(void* frame, std::size_t size) noexcept { detail::FreeFrame(frame, size); }

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  // An ended routine waits for nothing: the scheduler's test for a plain wait then needs no
  // test of its own for the end.
  std::suspend_always final_suspend() noexcept {
    wait.kind = detail::WaitKind::None;
    return {};
  }
  void return_void() {}
  void unhandled_exception() { error = std::current_exception(); }

  std::suspend_always await_transform(WaitForNextFrame) { return Set(detail::WaitKind::NextFrame); }
  std::suspend_always await_transform(std::nullptr_t) { return Set(detail::WaitKind::NextFrame); }
  // The end of this frame, unless the routine is already there.
  std::suspend_always await_transform(WaitForEndOfFrame) { return Set(detail::WaitKind::EndOfFrame); }
  // The next fixed step, which may come in this frame when several run.
  std::suspend_always await_transform(WaitForFixedUpdate) { return Set(detail::WaitKind::Fixed); }
  // At least until the next frame, even for zero seconds.
  std::suspend_always await_transform(const WaitForSeconds& w) {
    Set(detail::WaitKind::Seconds);
    wait.seconds = w.seconds;
    return {};
  }
  std::suspend_always await_transform(const WaitForSecondsRealtime& w) {
    Set(detail::WaitKind::Realtime);
    wait.seconds = w.seconds;
    return {};
  }
  // Taken by reference and copied: gcc 12 mishandles moving out of co_await temporaries.
  // First checked in the next frame.
  std::suspend_always await_transform(const WaitUntil& w) {
    SetHeld(detail::WaitKind::Until);
    wait.Target().predicate = w.predicate;
    return {};
  }
  std::suspend_always await_transform(const WaitWhile& w) {
    SetHeld(detail::WaitKind::While);
    wait.Target().predicate = w.predicate;
    return {};
  }
  // See "Awaiting a routine" above.
  std::suspend_always await_transform(Routine&& child);
  std::suspend_always await_transform(const RoutineHandle& handle) {
    SetHeld(detail::WaitKind::Join);
    wait.Target().awaited = handle.entry_;
    return {};
  }
  // Anything else with KeepWaiting(): call objects, asynchronous operations. Polled once per
  // frame from the next one on; a temporary awaited here lives until the wait ends.
  template <class T>
    requires(KeepWaitingObject<std::remove_reference_t<T>> &&
             !std::derived_from<std::remove_cvref_t<T>, RoutineHandle>)
  std::suspend_always await_transform(T&& waitable) {
    SetHeld(detail::WaitKind::Poll);
    SetPoll<std::remove_reference_t<T>>(wait.Target(), &waitable);
    return {};
  }
  template <class T>
    requires KeepWaitingObject<T>
  std::suspend_always await_transform(const std::shared_ptr<T>& waitable) {
    if constexpr (std::derived_from<std::remove_cv_t<T>, RoutineHandle>) {
      return await_transform(static_cast<const RoutineHandle&>(*waitable));
    } else {
      SetHeld(detail::WaitKind::Poll);
      detail::WaitTarget& target = wait.Target();
      SetPoll<T>(target, waitable.get());
      target.keep = waitable;
      return {};
    }
  }

 private:
  friend class Routine;
  // Inlined into every wait: a routine that waits each frame must not pay a call for it, nor
  // keep registers for one. What the last wait held goes once the routine has suspended (see
  // Routine::Resume).
  [[gnu::always_inline]] std::suspend_always Set(detail::WaitKind kind) {
    wait.kind = kind;
    return {};
  }
  template <class T>
  static bool PollOf(void* waitable) {
    return static_cast<bool>(static_cast<T*>(waitable)->KeepWaiting());
  }
  template <class T>
  static void SetPoll(detail::WaitTarget& target, T* waitable) {
    target.poll = &PollOf<T>;
    target.polled = const_cast<void*>(static_cast<const void*>(waitable));
  }
  // For the kinds from Until on, which fill the target anew.
  std::suspend_always SetHeld(detail::WaitKind kind) {
    if (wait.held) ClearTarget();
    wait.kind = kind;
    return {};
  }
  void ClearTarget();
};

inline void Routine::AfterStep(Handle handle) {
  if (handle.done()) [[unlikely]]
    Ended(handle);
  else if (handle.promise().wait.held && handle.promise().wait.kind < detail::WaitKind::Until) [[unlikely]]
    handle.promise().ClearTarget();
}

inline void Routine::Resume(Handle handle) {
  handle.resume();
  AfterStep(handle);
}

}  // namespace engine
