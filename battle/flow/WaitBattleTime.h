#pragma once
// A routine wait of a number of seconds of battle time: `co_await WaitBattleTime(1.0f);`.
#include "engine/Routine.h"

namespace Battle {

class WaitBattleTime : public engine::CustomYieldInstruction {
 public:
  explicit WaitBattleTime(float waitTime) : waitTime(waitTime) {}

  // Polled once a frame: adds this frame's time at the battle speed.
  virtual bool keepWaiting();
  bool KeepWaiting() override { return keepWaiting(); }

  float elapsedTime = 0;
  float waitTime;
};

}  // namespace Battle
