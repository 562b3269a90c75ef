/*
 * Keeps samplers and timers in one process-wide state and runs them from a single handler on the
 * frame driver's input phase. Adding either one hooks that handler first if the current world
 * lacks it. Callbacks may add more work while they run, so the lists are taken out of the state
 * before anything in them is called.
 */
#include "platform/reactive/FrameClock.h"

#include <vector>

#include "engine/FrameDriver.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/detail/Guarded.h"

namespace platform::reactive {
namespace {

struct Timer {
  double due;
  bool unscaled;
  std::function<void()> fire;
};

struct ClockState {
  unsigned hookedGeneration = 0;
  bool hooked = false;
  std::vector<std::function<bool()>> samplers;
  std::vector<Timer> timers;
};

// The reset hook is registered once, on the first call. Its fresh state also clears `hooked`, so
// the next addition hooks again.
ClockState& S() {
  static ClockState state;
  static engine::ResetHookRegistration reset([] { state = ClockState{}; });
  return state;
}

double Now(bool unscaled) {
  return unscaled ? static_cast<double>(engine::Time::UnscaledTime()) : static_cast<double>(engine::Time::Now());
}

void Tick() {
  ClockState& s = S();
  // Added while ticking: from the next frame on.
  auto samplers = std::move(s.samplers);
  // A moved-from vector has unspecified contents; it must be empty to collect what the samplers
  // add.
  s.samplers.clear();
  std::vector<std::function<bool()>> kept;
  for (auto& sample : samplers) {
    // One that throws ends its own call, logged, and is not kept; the others still run.
    bool keep = false;
    engine::detail::Guarded([&] { keep = sample(); });
    if (keep) kept.push_back(std::move(sample));
  }
  // Survivors go ahead of the newcomers, so samplers keep running in the order they were added.
  kept.insert(kept.end(), std::make_move_iterator(s.samplers.begin()), std::make_move_iterator(s.samplers.end()));
  s.samplers = std::move(kept);

  std::vector<Timer> due;
  std::vector<Timer> waiting;
  // Split by list order, not by due time: timers set for 2 s and then 1 s, both overdue, fire in
  // that order.
  for (auto& t : s.timers) (Now(t.unscaled) >= t.due ? due : waiting).push_back(std::move(t));
  // Stored before any firing, so a timer set by a callback joins this list and waits for a later
  // tick, even with a zero delay.
  s.timers = std::move(waiting);
  for (auto& t : due) engine::detail::Guarded([&] { t.fire(); });
}

// The frame driver's input phase forgets its handlers with the world; hook again after that.
void EnsureHooked() {
  ClockState& s = S();
  if (s.hooked && s.hookedGeneration == engine::World::Generation()) return;
  engine::FrameDriver::InputPhase().Add(&Tick);
  s.hooked = true;
  s.hookedGeneration = engine::World::Generation();
}

}  // namespace

void FrameClock::AddSampler(std::function<bool()> sample) {
  EnsureHooked();
  S().samplers.push_back(std::move(sample));
}

void FrameClock::AddTimer(float seconds, bool ignoreTimeScale, std::function<void()> fire) {
  EnsureHooked();
  // Negative and NaN delays both fail the comparison and count as 0.
  S().timers.push_back({Now(ignoreTimeScale) + (seconds > 0 ? seconds : 0), ignoreTimeScale, std::move(fire)});
}

size_t FrameClock::PendingCount() { return S().samplers.size() + S().timers.size(); }

}  // namespace platform::reactive
