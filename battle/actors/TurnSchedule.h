#pragma once
// A schedule that waits for turn starts reported through its timer's `onTurnStart`: it acts
// whenever the count of turn starts since its reset is a non-zero multiple of `interval`, and
// goes on while the count is below `turns`.
#include <cstdint>

#include "battle/actors/ActorSchedule.h"
#include "battle/actors/ListenerEvent.h"

namespace Battle {

class TurnSchedule : public ActorSchedule {
 public:
  TurnSchedule(ActorTimer* timer, TimerAction action, int32_t turns, int32_t interval);
  ~TurnSchedule() override;

  int32_t turns() const { return turns_; }
  int32_t interval() const { return interval_; }
  int32_t current() const { return current_; }

 protected:
  engine::Routine Wait() override;
  bool Next() override { return current_ < turns_; }
  void Reset() override { current_ = 0; }

 private:
  static engine::Routine WaitTurns(std::weak_ptr<ActorSchedule> self);
  bool Due() const;

  int32_t turns_;
  int32_t interval_;
  int32_t current_ = 0;
  ListenerEvent<Actor*>::Key listener_{};
};

}  // namespace Battle
