#pragma once
// One hit taken empties a share of the level.
#include "battle/turn/IBurstGaugeEffector.h"

namespace Battle::Burst::Effectors {

class BurstGaugeDamage : public IBurstGaugeEffector {
 public:
  BurstGaugeDamage() = default;
  float Calculate(const BurstGaugeLevelState& state) override {
    return -state.nextLevelValue / (state.requiredAttackCount > 0.0f ? state.requiredAttackCount : 1.0f);
  }
};

}  // namespace Battle::Burst::Effectors
