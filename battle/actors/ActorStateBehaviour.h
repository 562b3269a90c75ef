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
  // In line while kept, as it is from the first call on: states ask for it at every hook.
  Actor* actor() {
    if (Actor* kept = actor_.Get()) return kept;
    return FindActor();
  }
  ActorStateMachine* machine();
  bool SetNeutralState() { return SetState(ActorState::Idle); }

 private:
  Actor* FindActor();

  engine::Ref<Actor> actor_;
};

}  // namespace Battle
