#pragma once
// An actor that cannot act this turn: shows why, through the presentation queue.
#include "battle/actors/StatusAilments.h"
#include "battle/turn/TurnAction.h"

namespace Battle {

class ActionImpossibilityAction : public TurnActionOf<ActionImpossibilityAction> {
 public:
  ActionImpossibilityAction(Actor* actor, StatusAilments statusAilment, TurnActionOrder order);

  void Start() override;
  bool Update() override { return false; }

  StatusAilments statusAilment() const { return statusAilment_; }

 private:
  StatusAilments statusAilment_;
};

}  // namespace Battle
