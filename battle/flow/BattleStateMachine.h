#pragma once
// The battle's machine: Init, Start, Main, End, Result and Quit, default Init. Without scene
// data it serves the six states with the battle's own behaviours.
#include <memory>
#include <vector>

#include "battle/flow/BattleStateBehaviour.h"
#include "battle/flow/ConfiguredStateMachine.h"

namespace Battle {

class BattleStateMachine : public ConfiguredStateMachine<BattleState, BattleStateBehaviour> {
 protected:
  void Awake() override;

 private:
  std::vector<std::unique_ptr<BattleStateBehaviour>> assets_;
};

}  // namespace Battle
