/*
 * Holds the shared parts of queued presentations: their sort order and a frame-time wait.
 */
#include "battle/turn/PerformanceCommand.h"

#include <compare>

#include "battle/actors/Actor.h"
#include "engine/Time.h"

namespace Battle {

PerformanceCommand::PerformanceCommand(PerformanceOrder order, Actor* actor) : order_(order), actor_(actor) {}

// Ranks are compared as integers, and member ids only break ties. Within one rank, members 2 and 5
// give -1, and a missing actor sorts level with member 0.
int PerformanceCommandComparer::Compare(const PerformanceCommand& x, const PerformanceCommand& y) {
  if (x.order() != y.order()) return static_cast<int32_t>(x.order()) < static_cast<int32_t>(y.order()) ? -1 : 1;
  const int32_t xm = x.actor() ? x.actor()->MemberId() : 0;
  const int32_t ym = y.actor() ? y.actor()->MemberId() : 0;
  return xm == ym ? 0 : (xm < ym ? -1 : 1);
}

TimedPerformanceCommand::TimedPerformanceCommand(PerformanceOrder order, Actor* actor, float waitTime)
    : PerformanceCommand(order, actor), waitTime_(waitTime) {}

bool TimedPerformanceCommand::Update() {
  // The current frame is added before the test, so a wait of 0 ends on the first call.
  elapsedTime_ += engine::Time::DeltaTime();
  return elapsedTime_ < waitTime_;
}

void PerformanceCommand::SetActor(Actor* actor) { actor_ = actor; }
}  // namespace Battle
