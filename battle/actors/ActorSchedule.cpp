/*
 * Runs a repeating wait-and-act loop as a routine hosted by an actor's timer. Start launches Main,
 * which resets the schedule, then waits, calls the action and asks Next whether to go on. After
 * each wait the loop ends if the schedule is gone, stopped or running under another id.
 */
#include "battle/actors/ActorSchedule.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorTimer.h"
#include "engine/Random.h"

namespace Battle {

ActorSchedule::ActorSchedule(ActorTimer* timer, TimerAction action)
    : actor_(timer ? timer->actor() : nullptr), timer_(timer), action_(std::move(action)) {}

bool ActorSchedule::enabled() const { return static_cast<bool>(routine_) && routine_.IsRunning(); }

bool ActorSchedule::Start() {
  if (enabled()) return false;
  ActorTimer* host = timer_.Get();
  if (!host) return false;
  id_ = engine::Random::Range(0, 2147483647);
  routine_ = {};
  // weak_from_this needs a shared_ptr owner; without one Main cannot lock the schedule and ends at
  // once.
  auto handle = host->StartRoutine(Main(weak_from_this(), id_));
  // An inactive timer starts nothing (the engine logs it).
  if (!handle || !handle.IsRunning()) return false;
  routine_ = handle;
  return true;
}

bool ActorSchedule::Stop() {
  if (!enabled()) {
    routine_ = {};
    return false;
  }
  engine::RoutineHandle running = routine_;
  routine_ = {};
  if (ActorTimer* host = timer_.Get()) host->StopRoutine(running);
  return true;
}

bool ActorSchedule::Restart() {
  Stop();
  return Start();
}

void ActorSchedule::SetEnabled(bool value) {
  if (value == enabled()) return;
  if (value) Start();
  else Stop();
}

engine::Routine ActorSchedule::Main(std::weak_ptr<ActorSchedule> self, int32_t id) {
  if (auto s = self.lock()) s->Reset();
  else co_return;
  while (true) {
    // The lock is dropped before the wait, so a suspended loop does not keep the schedule alive.
    engine::Routine wait;
    if (auto s = self.lock()) wait = s->Wait();
    else co_return;
    co_await std::move(wait);
    auto s = self.lock();
    if (!s || !s->routine_ || s->id_ != id) co_return;
    if (s->action_) s->action_(s->actor_.Get());
    if (!s->Next()) {
      s->routine_ = {};
      co_return;
    }
  }
}

}  // namespace Battle
