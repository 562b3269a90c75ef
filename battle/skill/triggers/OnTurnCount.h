#pragma once
// The trigger that fires every `count` turns that are not instant; the actor's status reads
// `remains` to show how many turns a lasting effect has left.
#include <cstdint>

#include "battle/skill/triggers/CountableSkillEffectTrigger.h"
#include "battle/skill/triggers/EventLink.h"
#include "battle/turn/ITurnManager.h"

namespace Battle::Skill::Triggers {

class OnTurnCount : public CountableSkillEffectTrigger {
 public:
  explicit OnTurnCount(int32_t count = 0) : CountableSkillEffectTrigger(count, true) {}
  ~OnTurnCount() override { OnSetEnabled(false); }

  int32_t duration() const { return count(); }
  // Turns left before it fires.
  int32_t remains() const { return count() - current(); }

  void OnNextTurn(int32_t /*turn*/, bool instant) {
    if (!instant) CountUp();
  }

 protected:
  void OnSetEnabled(bool value) override;

 private:
  EventLink<TurnEvent> link_;
};

}  // namespace Battle::Skill::Triggers
