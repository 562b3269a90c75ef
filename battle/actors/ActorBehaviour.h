#pragma once
// Base of every per-actor component: finds each sibling component once and keeps it; a kept
// component that was destroyed counts as none and is looked up again.
#include "engine/Object.h"
#include "foundation/behaviours/CachedBehaviour.h"

namespace Battle {

class Actor;
class ActorAnimation;
class ActorEvents;
class ActorStateMachine;
class ActorStatus;
class BattleCommandHolder;

class ActorBehaviour : public foundation::CachedBehaviour {
 public:
  Actor* actor();
  ActorStatus* status();
  ActorEvents* events();
  ActorAnimation* anime();
  ActorStateMachine* stateMachine();
  BattleCommandHolder* commands();

 protected:
  ActorBehaviour() = default;
  // Takes the kept state machine along, so a half-destroyed actor never keeps running states.
  void OnDestroy() override;

 private:
  engine::Ref<Actor> actor_;
  engine::Ref<ActorStatus> status_;
  engine::Ref<ActorEvents> events_;
  engine::Ref<ActorAnimation> anime_;
  engine::Ref<ActorStateMachine> stateMachine_;
  engine::Ref<BattleCommandHolder> commands_;
};

}  // namespace Battle
