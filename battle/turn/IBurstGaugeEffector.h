#pragma once
// Computes one change of a gauge's value for the gauge's current level.
#include "battle/turn/BurstGaugeLevelState.h"

namespace Battle::Burst {

class IBurstGaugeEffector {
 public:
  virtual ~IBurstGaugeEffector() = default;
  virtual float Calculate(const BurstGaugeLevelState& state) = 0;
};

}  // namespace Battle::Burst
