#pragma once
// Holds a dying actor until the presentation queue reaches its death.
#include "battle/actors/ActorStateBehaviour.h"

namespace Battle {

class ActorStateDeadWait : public ActorStateBehaviour {
 public:
  void OnStateEnter() override;
};

}  // namespace Battle
