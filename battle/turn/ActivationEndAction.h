#pragma once
// The end of a monster's activation, shown through the presentation queue.
#include "battle/turn/TurnAction.h"

namespace Battle {

class ActivationEndAction : public TurnActionOf<ActivationEndAction> {
 public:
  ActivationEndAction(Actor* actor, TurnActionOrder order);

  void Start() override;
  bool Update() override { return false; }
};

}  // namespace Battle
