#pragma once
// A passive skill that plays as an action of its own in the current phase.
#include <cstdint>

#include "battle/turn/CommandTurnAction.h"

namespace Battle {

class PassiveSkillAction : public TurnActionOf<PassiveSkillAction, CommandTurnAction> {
 public:
  // The passive slot must hold a skill.
  PassiveSkillAction(Actor* actor, int32_t passiveSlot, TurnActionOrder order, int32_t priority);

  void Start() override;
  bool Update() override { return CommandRunning(); }
};

}  // namespace Battle
