#include "battle/skill/triggers/OnTime.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorSchedule.h"
#include "battle/actors/ActorTimer.h"

namespace Battle::Skill::Triggers {

OnTime::~OnTime() {
  // The timer keeps what it made: stop the loop so it does not outlive the trigger.
  if (interval_) interval_->Stop();
}

ActorSchedule* OnTime::Interval() {
  if (interval_) return interval_.get();
  Actor* owner = actor.Get();
  ActorTimer* timer = owner ? owner->GetComponent<ActorTimer>() : nullptr;
  if (!timer) return nullptr;
  interval_ = timer->SetInterval(Guard<Actor*>([this](Actor*) { SendEvent(); }), duration_, -1, false);
  return interval_.get();
}

void OnTime::OnSetEnabled(bool value) {
  if (value) {
    if (ActorSchedule* interval = Interval()) interval->Start();
  } else if (interval_) {
    interval_->Stop();
  }
}

void OnTime::Reset() {
  if (ActorSchedule* interval = Interval()) interval->Restart();
}

}  // namespace Battle::Skill::Triggers
