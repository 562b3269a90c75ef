#pragma once
// Runs the rounds: while the round machine is enabled a round is in progress; once it has
// disabled itself the battle is lost, goes on to the next round, or is won.
#include "battle/flow/BattleStateBehaviour.h"
#include "battle/flow/RoundState.h"
#include "battle/flow/StateMachine.h"

namespace Battle {

class BattleStateMain : public BattleStateBehaviour {
 public:
  void OnStateEnter() override;
  void OnStateExit() override;
  void OnStateUpdate() override;

 private:
  void RestWhileTheRoundRuns();

  engine::Ref<StateMachine<RoundState>> roundStateMachine;
};

}  // namespace Battle
