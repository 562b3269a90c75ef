#pragma once
// The per-actor state machine: what the actor is doing from the battle's point of view. Its
// Init state installs the death check, which then lives as long as the machine.
#include <array>

#include "battle/actors/ActorState.h"
#include "battle/actors/ActorStateBehaviour.h"
#include "battle/flow/ConfiguredStateMachine.h"
#include "battle/flow/StateTransition.h"
#include "platform/reactive/Subscription.h"

namespace Battle {

class ActorStateTransition : public StateTransition<ActorState> {};
class ActorStateTransitionAll : public StateTransitionAll<ActorState> {};
class ActorStateTransitoinDirection : public StateTransitionDirection<ActorState> {
 public:
  using StateTransitionDirection<ActorState>::StateTransitionDirection;
};

class ActorStateMachine : public ConfiguredStateMachine<ActorState, ActorStateBehaviour> {
 public:
  using ActorStateBehaviourPair = Pair;

  ActorStateMachine() { defaultState = ActorState::Init; }
  ~ActorStateMachine() override;

  Actor* actor();
  bool SetNeutralState() { return SetState(ActorState::Idle); }

  // Subscribes the death check to the status's hit points and undead flag; once per machine.
  void InstallDeathCheck();
  // Moves to DeadWait when hit points are gone and nothing holds the actor alive, then tells
  // the attacker of the last hit.
  void CheckDead();

 protected:
  void OnDestroy() override;

 private:
  engine::Ref<Actor> actor_;
  // Hit points, then the undead flag.
  std::array<platform::reactive::Subscription, 2> deathCheck_;
  bool deathCheckInstalled_ = false;
};

}  // namespace Battle
