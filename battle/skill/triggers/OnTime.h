#pragma once
// Fires at the end of every interval of `duration` seconds of battle time, counted on the
// actor's timer. Resetting restarts the interval from zero, even while the trigger is disabled
// (its events are then ignored).
#include <memory>

#include "battle/skill/ActorSkillEffectTrigger.h"

namespace Battle {
class ActorSchedule;
}

namespace Battle::Skill::Triggers {

class OnTime : public ActorSkillEffectTrigger {
 public:
  explicit OnTime(float duration) : duration_(duration) {}
  ~OnTime() override;

  float duration() const { return duration_; }
  void Reset() override;

 protected:
  void OnSetEnabled(bool value) override;

 private:
  // Made on first use and not started; null while the actor has no timer.
  ActorSchedule* Interval();

  float duration_;
  std::shared_ptr<ActorSchedule> interval_;
};

}  // namespace Battle::Skill::Triggers
