#pragma once
// Runs one round from loading to clean-up; the battle's Main state enables it for each round and
// watches for it to disable itself. Its scene data: Init, Start, Main, End and Quit served by the
// round states, default state Init, the component disabled.
#include "battle/flow/ConfiguredStateMachine.h"
#include "battle/flow/RoundStateBehaviour.h"

namespace Battle {

class RoundStateMachine : public ConfiguredStateMachine<RoundState, RoundStateBehaviour> {
 public:
  using RoundStateBehaviourPair = Pair;

  RoundStateMachine() { defaultState = RoundState::Init; }
};

}  // namespace Battle
