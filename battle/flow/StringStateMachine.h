#pragma once
// The string-keyed state machine: states compare by value and there is no state before the
// first Reset.
#include <string>
#include <vector>

#include "battle/flow/StateMachine.h"

namespace Battle {

class StringStateBehaviour : public StateBehaviour<std::string> {};

class StringStateTransition : public StateTransition<std::string> {};
class StringStateTransitionAll : public StateTransitionAll<std::string> {};
class StringStateTransitoinDirection : public StateTransitionDirection<std::string> {
 public:
  using StateTransitionDirection<std::string>::StateTransitionDirection;
};

class StringStateMachine : public StateMachine<std::string> {
 public:
  using StringStateBehaviourPair = StateBehaviourPair<StringStateBehaviour>;

  // Scene data: the entries and the rules (the rules are dropped when the machine wakes).
  std::vector<StringStateBehaviourPair> stateBehaviours;
  std::vector<std::shared_ptr<StateTransition<std::string>>> stateTransitions;

 protected:
  BehaviourMap Behaviours() override;
  TransitionList Transitions() override { return stateTransitions; }
};

}  // namespace Battle
