#include "battle/flow/WaitBattleTime.h"

#include <typeinfo>

#include "battle/flow/BattleTime.h"
#include "engine/PacedWait.h"
#include "engine/Time.h"

namespace Battle {

namespace {

// The frame time already carries the engine's time scale, so a hit stop slows this too. Speed
// and scale changes wait for the end of the frame (BattleTime), so the step is one value for
// the whole update phase.
float FrameStep() { return engine::Time::DeltaTime() * BattleTime::battleSpeed(); }

}  // namespace

bool WaitBattleTime::keepWaiting() {
  elapsedTime += FrameStep();
  return elapsedTime < waitTime;
}

bool WaitBattleTime::KeepWaiting() {
  if (!keepWaiting()) return false;
  // A type that counts otherwise keeps its polls.
  if (typeid(*this) == typeid(WaitBattleTime)) engine::PaceCurrentWait(&FrameStep, elapsedTime, waitTime, &elapsedTime);
  return true;
}

}  // namespace Battle
