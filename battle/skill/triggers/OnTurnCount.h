#pragma once
// The trigger that ends a schedule after a number of turns.
#include <cstdint>

#include "battle/skill/SkillEffectTrigger.h"

namespace Battle::Skill::Triggers {

class OnTurnCount : public SkillEffectTrigger {
 public:
  explicit OnTurnCount(int32_t remains = 0) : remains_(remains) {}
  // Turns left before the schedule ends.
  int32_t remains() const { return remains_; }
  void SetRemains(int32_t value) { remains_ = value; }

 private:
  int32_t remains_;
};

}  // namespace Battle::Skill::Triggers
