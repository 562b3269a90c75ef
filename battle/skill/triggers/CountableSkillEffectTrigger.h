#pragma once
// A trigger that fires once it has counted `count` events; with `repeat` it counts again from 0.
#include <cstdint>

#include "battle/skill/ActorSkillEffectTrigger.h"

namespace Battle::Skill::Triggers {

class CountableSkillEffectTrigger : public ActorSkillEffectTrigger {
 public:
  CountableSkillEffectTrigger(int32_t count, bool repeat) : count_(count), repeat_(repeat) {}

  int32_t count() const { return count_; }
  void SetCount(int32_t value) { count_ = value; }
  int32_t current() const { return current_; }
  bool repeat() const { return repeat_; }
  void Reset() override { current_ = 0; }

  // A count below 1 never fires; a non-repeating trigger stops listening once it has fired.
  void CountUp() {
    ++current_;
    if (current_ != count_) return;
    SendEvent();
    if (repeat_)
      current_ = 0;
    else
      OnSetEnabled(false);
  }

 private:
  int32_t count_;
  int32_t current_ = 0;
  bool repeat_;
};

}  // namespace Battle::Skill::Triggers
