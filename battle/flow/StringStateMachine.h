#pragma once
// The string-keyed state machine: states compare by value and there is no state before the
// first Reset.
#include <string>

#include "battle/flow/ConfiguredStateMachine.h"

namespace Battle {

class StringStateBehaviour : public StateBehaviour<std::string> {};

class StringStateTransition : public StateTransition<std::string> {};
class StringStateTransitionAll : public StateTransitionAll<std::string> {};
class StringStateTransitoinDirection : public StateTransitionDirection<std::string> {
 public:
  using StateTransitionDirection<std::string>::StateTransitionDirection;
};

class StringStateMachine : public ConfiguredStateMachine<std::string, StringStateBehaviour> {
 public:
  using StringStateBehaviourPair = Pair;
};

}  // namespace Battle
