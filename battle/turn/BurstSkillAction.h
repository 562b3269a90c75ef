#pragma once
// A character's burst: its skill 0 as a forced skill command; when it is done the actor's
// burst-used event carries the burst turn count of the turn it was planned in.
#include <cstdint>

#include "battle/turn/CommandTurnAction.h"

namespace Battle {

class BurstSkillAction : public TurnActionOf<BurstSkillAction, CommandTurnAction> {
 public:
  BurstSkillAction(Actor* actor, int32_t cost);

  void Start() override;
  bool Update() override;

  int32_t cost() const { return cost_; }

 private:
  int32_t cost_;
};

}  // namespace Battle
