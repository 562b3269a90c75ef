#pragma once
// The gauge as its burst state sees it.
#include <cstdint>

#include "battle/actors/ListenerEvent.h"
#include "battle/turn/BurstGaugeLevelState.h"

namespace Battle::Burst {

using BurstGaugeLevelChangedEvent = ListenerEvent<int32_t, int32_t>;

class IBurstGaugeLevel {
 public:
  virtual ~IBurstGaugeLevel() = default;
  virtual int32_t Level() const = 0;
  // Null when the settings lack the current level.
  virtual const BurstGaugeLevelState* LevelState() const = 0;
  virtual BurstGaugeLevelChangedEvent& onLevelChange() = 0;
  // The actor's used-burst-skill event (cost); null when the gauge has none.
  virtual ListenerEvent<int32_t>* onUsedBurstSkill() = 0;
};

}  // namespace Battle::Burst
