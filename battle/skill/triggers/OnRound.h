#pragma once
// Fires at the start of a round whose number passes: one round (once), or every round a
// predicate accepts.
#include "battle/flow/BattleEvents.h"
#include "battle/skill/triggers/EvaluatableSkillEffectTrigger.h"
#include "battle/skill/triggers/EventLink.h"

namespace Battle::Skill::Triggers {

class OnRound : public EvaluatableSkillEffectTrigger<int32_t> {
 public:
  explicit OnRound(int32_t round) : EvaluatableSkillEffectTrigger(round, 1, false) {}
  explicit OnRound(Predicate isValid) : EvaluatableSkillEffectTrigger(std::move(isValid), 1, true) {}
  ~OnRound() override { OnSetEnabled(false); }

 protected:
  void OnSetEnabled(bool value) override;

 private:
  EventLink<engine::Event<int>> link_;
};

}  // namespace Battle::Skill::Triggers
