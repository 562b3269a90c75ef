/*
 * Two links work as a chain: each next-turn event makes the trigger follow the new current
 * sequence, whose order event is then compared with the wanted phase. Enabling also follows the
 * sequence already current.
 */
#pragma once
// Fires each time the current turn, when it is not instant, reaches the phase `value`.
#include <memory>

#include "battle/skill/triggers/EvaluatableSkillEffectTrigger.h"
#include "battle/skill/triggers/EventLink.h"
#include "battle/turn/ITurnManager.h"
#include "battle/turn/TurnActionOrder.h"
#include "battle/turn/TurnSequence.h"

namespace Battle::Skill::Triggers {

class OnTurnSequence : public EvaluatableSkillEffectTrigger<TurnActionOrder> {
 public:
  explicit OnTurnSequence(TurnActionOrder order) : EvaluatableSkillEffectTrigger(order, 1, true) {}
  ~OnTurnSequence() override { OnSetEnabled(false); }

  void OnNextTurn(int32_t turn, bool instant);
  void OnOrderChanged(TurnActionOrder order);

 protected:
  void OnSetEnabled(bool value) override;

 private:
  void FollowCurrentSequence();

  EventLink<TurnEvent> nextTurn_;
  EventLink<TurnOrderEvent> orderChanged_;
  // Weak, so that following a turn does not keep it alive.
  std::weak_ptr<TurnSequence> sequence_;
};

}  // namespace Battle::Skill::Triggers
