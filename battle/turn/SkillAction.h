#pragma once
// An active skill played as a forced skill command, aimed first; an enemy's special ability
// tells its actor when it has finished.
#include <cstdint>

#include "battle/turn/CommandTurnAction.h"

namespace Battle {

class SkillAction : public TurnActionOf<SkillAction, CommandTurnAction> {
 public:
  // The slot must hold a skill.
  SkillAction(Actor* actor, int32_t skillIndex, TurnActionOrder order, int32_t priority);

  void Start() override;
  bool Update() override;
};

}  // namespace Battle
