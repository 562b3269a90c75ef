#pragma once
// Holds a dying actor until the presentation queue reaches its death.
#include "battle/actors/ActorStateBehaviour.h"

namespace Battle {

class ActorStateDeadWait : public ActorStateBehaviour {
 public:
  ActorStateDeadWait() { DeclareNoFrameWork<ActorStateDeadWait>(); }
  void OnStateEnter() override;
};

}  // namespace Battle
