#pragma once
// A monster that waits and sees instead of acting, shown through the presentation queue.
#include "battle/turn/TurnAction.h"

namespace Battle {

class WaitAndSeeAction : public TurnActionOf<WaitAndSeeAction> {
 public:
  WaitAndSeeAction(Actor* actor, TurnActionOrder order);

  void Start() override;
  bool Update() override { return false; }
};

}  // namespace Battle
