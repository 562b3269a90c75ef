#pragma once
// Base of the actor's state behaviours: the actor on the owning machine's object, kept.
#include "battle/actors/ActorState.h"
#include "battle/flow/StateBehaviour.h"

namespace Battle {

class Actor;
class ActorStateMachine;

class ActorStateBehaviour : public StateBehaviour<ActorState> {
 public:
  ~ActorStateBehaviour() override { actor_.Reset(); }
  Actor* actor();
  ActorStateMachine* machine();
  bool SetNeutralState() { return SetState(ActorState::Idle); }

 private:
  engine::Ref<Actor> actor_;
};

}  // namespace Battle
