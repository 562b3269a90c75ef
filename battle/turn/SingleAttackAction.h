#pragma once
// A character's normal attack (a confused one's attack shows as such).
#include "battle/turn/CommandTurnAction.h"

namespace Battle {

class SingleAttackAction : public TurnActionOf<SingleAttackAction, CommandTurnAction> {
 public:
  // `target` is the actor's current target; the attack itself aims where the actor aims.
  SingleAttackAction(Actor* actor, Actor* target);

  void Start() override;
  bool Update() override { return CommandRunning(); }
};

}  // namespace Battle
