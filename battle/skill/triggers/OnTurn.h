#pragma once
// Fires at a new turn that is not instant and whose number passes: one turn (once), or every
// turn a predicate accepts.
#include "battle/skill/triggers/EvaluatableSkillEffectTrigger.h"
#include "battle/skill/triggers/EventLink.h"
#include "battle/turn/ITurnManager.h"

namespace Battle::Skill::Triggers {

class OnTurn : public EvaluatableSkillEffectTrigger<int32_t> {
 public:
  explicit OnTurn(int32_t turn) : EvaluatableSkillEffectTrigger(turn, 1, false) {}
  explicit OnTurn(Predicate isValid) : EvaluatableSkillEffectTrigger(std::move(isValid), 1, true) {}
  ~OnTurn() override { OnSetEnabled(false); }

 protected:
  void OnSetEnabled(bool value) override;

 private:
  EventLink<TurnEvent> link_;
};

}  // namespace Battle::Skill::Triggers
