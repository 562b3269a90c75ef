#pragma once
// A routine wait of a number of seconds of battle time: `co_await WaitBattleTime(1.0f);`.
#include "engine/Routine.h"

namespace Battle {

class WaitBattleTime : public engine::CustomYieldInstruction {
 public:
  explicit WaitBattleTime(float waitTime) : waitTime(waitTime) {}

  // Polled once a frame: adds this frame's time at the battle speed.
  virtual bool keepWaiting();
  // The awaiting routine's poll: after its first frame the scheduler counts the wait itself
  // (engine/PacedWait.h), with the same sums, instead of polling it.
  bool KeepWaiting() override;

  float elapsedTime = 0;
  float waitTime;
};

}  // namespace Battle
