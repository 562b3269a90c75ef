#pragma once
// A character's reserved ability: plays the skill of its slot as a forced skill command.
#include <cstdint>

#include "battle/turn/CommandTurnAction.h"

namespace Battle {

class AbilityAction : public TurnActionOf<AbilityAction, CommandTurnAction> {
 public:
  // The slot must hold a skill.
  AbilityAction(Actor* actor, int32_t commandIndex);

  void Start() override;
  bool Update() override { return CommandRunning(); }

  int32_t commandIndex() const { return commandIndex_; }

 private:
  int32_t commandIndex_;
};

}  // namespace Battle
