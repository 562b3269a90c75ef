/*
 * Builds one-shot and repeating timers as TimeSchedule objects that belong to this component, with
 * both factories going through Keep, which stores, optionally starts and returns the schedule.
 */
#include "battle/actors/ActorTimer.h"

#include "battle/actors/TimeSchedule.h"
#include "engine/TypeRegistry.h"

namespace Battle {

void ActorTimer::Awake() {
  onRoundStart_.Clear();
  onTurnStart_.Clear();
}

void ActorTimer::OnDestroy() {
  // The routines are stopped before the base class tears the component down.
  StopAllRoutines();
  ActorBehaviour::OnDestroy();
}

std::shared_ptr<ActorSchedule> ActorTimer::Keep(std::shared_ptr<ActorSchedule> schedule, bool start) {
  schedules_.push_back(schedule);
  if (start) schedule->Start();
  return schedule;
}

std::shared_ptr<ActorSchedule> ActorTimer::SetTimeout(TimerAction action, float seconds, bool start) {
  // A timeout is an interval with a repeat count of 1.
  return Keep(std::make_shared<TimeSchedule>(this, std::move(action), seconds, 1), start);
}

std::shared_ptr<ActorSchedule> ActorTimer::SetInterval(TimerAction action, float seconds, int32_t repeat,
                                                       bool start) {
  return Keep(std::make_shared<TimeSchedule>(this, std::move(action), seconds, repeat), start);
}

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::ActorTimer> timerType;
}  // namespace
