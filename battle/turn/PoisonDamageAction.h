#pragma once
// The turn's poison damage, shown and dealt through the presentation queue.
#include "battle/turn/TurnAction.h"

namespace Battle {

class PoisonDamageAction : public TurnActionOf<PoisonDamageAction> {
 public:
  // `actor` is the first poisoned actor; the command deals every actor's poison.
  explicit PoisonDamageAction(Actor* actor);

  void Start() override;
  bool Update() override { return false; }
};

}  // namespace Battle
