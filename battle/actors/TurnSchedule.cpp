/*
 * Counts turn starts with a listener on the timer, while the waiting routine polls that count once
 * per frame.
 */
#include "battle/actors/TurnSchedule.h"

#include "battle/actors/ActorTimer.h"

namespace Battle {

TurnSchedule::TurnSchedule(ActorTimer* timer, TimerAction action, int32_t turns, int32_t interval)
    : ActorSchedule(timer, std::move(action)), turns_(turns), interval_(interval) {
  if (timer) listener_ = timer->onTurnStart().Add([this](Actor*) { ++current_; });
}

TurnSchedule::~TurnSchedule() {
  if (ActorTimer* t = timer()) t->onTurnStart().Remove(listener_);
}

// An interval below 1 counts as every turn start rather than dividing by zero.
bool TurnSchedule::Due() const {
  const int32_t every = interval_ > 0 ? interval_ : 1;
  // Zero is a multiple of everything, hence its own test; with interval 2, counts 2 and 4 are due.
  return current_ != 0 && current_ % every == 0;
}

engine::Routine TurnSchedule::Wait() { return WaitTurns(weak_from_this()); }

engine::Routine TurnSchedule::WaitTurns(std::weak_ptr<ActorSchedule> self) {
  while (true) {
    auto s = std::static_pointer_cast<TurnSchedule>(self.lock());
    if (!s) co_return;
    if (s->Due()) co_return;
    // Dropping the strong reference before suspending keeps the waiting routine from prolonging
    // the schedule's life.
    s.reset();
    co_await engine::WaitForNextFrame{};
  }
}

}  // namespace Battle
