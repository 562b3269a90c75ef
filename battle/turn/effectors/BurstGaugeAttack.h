#pragma once
// One attack's share of the level.
#include "battle/turn/IBurstGaugeEffector.h"

namespace Battle::Burst::Effectors {

class BurstGaugeAttack : public IBurstGaugeEffector {
 public:
  BurstGaugeAttack() = default;
  float Calculate(const BurstGaugeLevelState& state) override {
    return state.nextLevelValue / (state.requiredAttackCount > 0.0f ? state.requiredAttackCount : 1.0f);
  }
};

}  // namespace Battle::Burst::Effectors
