/*
 * Adds up battle time frame by frame until the wait is over, then counts the run against the
 * repeat limit.
 */
#include "battle/actors/TimeSchedule.h"

#include "battle/flow/BattleTime.h"

namespace Battle {

TimeSchedule::TimeSchedule(ActorTimer* timer, TimerAction action, float seconds, int32_t repeat)
    : ActorSchedule(timer, std::move(action)), seconds_(seconds), repeat_(repeat) {}

engine::Routine TimeSchedule::Wait() { return WaitSeconds(seconds_); }

// Time beyond `seconds` is dropped, not carried into the next wait.
engine::Routine TimeSchedule::WaitSeconds(float seconds) {
  float elapsed = 0.0f;
  // Even a wait of 0 seconds therefore takes one frame.
  co_await engine::WaitForNextFrame{};
  while (true) {
    elapsed += BattleTime::deltaTime();
    if (elapsed >= seconds) co_return;
    co_await engine::WaitForNextFrame{};
  }
}

bool TimeSchedule::Next() {
  if (repeat_ < 0) return true;
  // With repeat 3 the calls give true, true, false; 0 and 1 both stop at the first.
  ++count_;
  return count_ < repeat_;
}

}  // namespace Battle
