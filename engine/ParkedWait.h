#pragma once
// Waits whose answer stays put until something tells them otherwise (a phase held open until
// the player acts, say): instead of being polled each frame for the same answer, such a wait
// can park itself, and the scheduler leaves its routine alone until the waitable wakes it. A
// woken wait is polled again in the frame and in the order it would have been polled in had it
// been polled all along: later in the running phase when it comes after the routine that woke
// it, else in the next update phase of routines.
#include <cstdint>

namespace engine {

namespace detail {
class Scheduler;
}

// Kept by the waitable, one per routine that may park on it. A routine awaiting a waitable
// keeps it alive, so one destroyed while parked goes with its wait: the destructor only
// forgets the park, and the routine, if any still waits, stays parked until it is stopped.
class ParkedWait {
 public:
  ParkedWait() = default;
  ParkedWait(const ParkedWait&) = delete;
  ParkedWait& operator=(const ParkedWait&) = delete;
  ~ParkedWait() {
    if (parked_) Forget();
  }

  // Called from the KeepWaiting of a waitable a routine awaits, while the scheduler polls it
  // and when it is about to answer "keep waiting": the scheduler stops polling it until Wake.
  // Returns false, and changes nothing, anywhere else (a poll by hand, inside another wait's
  // predicate, a second park in the same poll, or while parked): the caller is then polled
  // as before. An answer of "done" from the same poll drops the park.
  bool Park();
  // Puts the parked wait back to being polled; nothing when it is not parked. Inline: the
  // waitable calls it on every change that may end the wait.
  void Wake() {
    if (parked_) WakeParked();
  }
  bool Parked() const { return parked_; }

 private:
  friend class detail::Scheduler;
  void WakeParked();
  void Forget();

  // The ticket of the parked routine, as the scheduler filed it.
  void* leaf_ = nullptr;
  uint64_t sequence_ = 0;
  uint64_t epoch_ = 0;  // 0 while the park is only asked for, in the poll under way
  uint32_t slot_ = 0;
  uint32_t token_ = 0;
  bool parked_ = false;
};

}  // namespace engine
