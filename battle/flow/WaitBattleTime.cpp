#include "battle/flow/WaitBattleTime.h"

#include "battle/flow/BattleTime.h"
#include "engine/Time.h"

namespace Battle {

bool WaitBattleTime::keepWaiting() {
  // The frame time already carries the engine's time scale, so a hit stop slows this too.
  elapsedTime += engine::Time::DeltaTime() * BattleTime::battleSpeed();
  return elapsedTime < waitTime;
}

}  // namespace Battle
