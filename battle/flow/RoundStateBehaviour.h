#pragma once
// Base of the round's states and its transition rules.
#include "battle/flow/RoundState.h"
#include "battle/flow/StateBehaviour.h"
#include "battle/flow/StateTransition.h"

namespace Battle {

class RoundStateBehaviour : public StateBehaviour<RoundState> {};

class RoundStateTransition : public StateTransition<RoundState> {};
class RoundStateTransitionAll : public StateTransitionAll<RoundState> {};
class RoundStateTransitoinDirection : public StateTransitionDirection<RoundState> {
 public:
  using StateTransitionDirection<RoundState>::StateTransitionDirection;
};

}  // namespace Battle
