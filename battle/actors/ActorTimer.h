#pragma once
// Makes an actor's timers: schedules whose loops run on this component and end with it.
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/actors/ActorBehaviour.h"
#include "battle/actors/ActorSchedule.h"
#include "battle/actors/ListenerEvent.h"

namespace Battle {

using TimerEvent = ListenerEvent<Actor*>;

class ActorTimer : public ActorBehaviour {
 public:
  static constexpr const char* kTypeName = "Battle.ActorTimer";

  // One action after `seconds` of battle time.
  std::shared_ptr<ActorSchedule> SetTimeout(TimerAction action, float seconds, bool start);
  // `repeat` actions `seconds` apart; endless when negative.
  std::shared_ptr<ActorSchedule> SetInterval(TimerAction action, float seconds, int32_t repeat, bool start);

  TimerEvent& onRoundStart() { return onRoundStart_; }
  TimerEvent& onTurnStart() { return onTurnStart_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<ActorSchedule> Keep(std::shared_ptr<ActorSchedule> schedule, bool start);

  TimerEvent onRoundStart_;
  TimerEvent onTurnStart_;
  // The timer keeps what it made, so a schedule nobody else holds still runs to its end.
  std::vector<std::shared_ptr<ActorSchedule>> schedules_;
};

}  // namespace Battle
