#pragma once
// Runs one round from loading to clean-up; the battle's Main state enables it for each round and
// watches for it to disable itself. Its scene data: Init, Start, Main, End and Quit served by the
// round states, default state Init, the component disabled.
#include <vector>

#include "battle/flow/BattleState.h"
#include "battle/flow/ConfiguredStateMachine.h"
#include "battle/flow/RoundStateBehaviour.h"
#include "engine/Object.h"
#include "platform/PooledAllocator.h"

namespace Battle {

class RoundStateMachine : public ConfiguredStateMachine<RoundState, RoundStateBehaviour> {
 public:
  using RoundStateBehaviourPair = Pair;

  RoundStateMachine() { defaultState = RoundState::Init; }

  // Wakes `machine`'s per-frame hooks once, when this machine next stops running: disabled, its
  // object deactivated, or destroyed. Every such stop passes through OnDisable, so a battle
  // machine that only waits for the round to stop may rest meanwhile.
  void WakeWhenStopped(StateMachine<BattleState>& machine);
  void StopWaking(const StateMachine<BattleState>& machine);

 protected:
  void OnDisable() override;

 private:
  // Mostly the one battle machine; its block comes from the engine's pool, as every battle's
  // round machine makes and drops one.
  using Waiting = engine::Ref<StateMachine<BattleState>>;
  std::vector<Waiting, platform::PooledAllocator<Waiting>> wakeWhenStopped_;
};

}  // namespace Battle
