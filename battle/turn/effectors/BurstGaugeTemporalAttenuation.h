#pragma once
// The level's change per second over the time passed.
#include "battle/turn/IBurstGaugeEffector.h"

namespace Battle::Burst::Effectors {

class BurstGaugeTemporalAttenuation : public IBurstGaugeEffector {
 public:
  explicit BurstGaugeTemporalAttenuation(float deltaTime) : deltaTime(deltaTime) {}
  float Calculate(const BurstGaugeLevelState& state) override {
    return deltaTime * state.changeSpeed;
  }
  float deltaTime = 0.0f;
};

}  // namespace Battle::Burst::Effectors
