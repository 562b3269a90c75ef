#pragma once
// A schedule that waits a number of seconds of battle time, `repeat` times per run (endless
// when negative).
#include <cstdint>

#include "battle/actors/ActorSchedule.h"

namespace Battle {

class TimeSchedule : public ActorSchedule {
 public:
  TimeSchedule(ActorTimer* timer, TimerAction action, float seconds, int32_t repeat);

  float seconds() const { return seconds_; }
  int32_t repeat() const { return repeat_; }
  int32_t count() const { return count_; }

 protected:
  engine::Routine Wait() override;
  bool Next() override;
  void Reset() override { count_ = 0; }

 private:
  static engine::Routine WaitSeconds(float seconds);

  float seconds_;
  int32_t repeat_;
  int32_t count_ = 0;
};

}  // namespace Battle
