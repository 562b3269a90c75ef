/*
 * Returns the stored value unscaled whatever the level state; a write to the public value shows in
 * the next Calculate.
 */
#pragma once
// A fixed change.
#include "battle/turn/IBurstGaugeEffector.h"

namespace Battle::Burst::Effectors {

class BurstGaugeConstant : public IBurstGaugeEffector {
 public:
  explicit BurstGaugeConstant(float value) : value(value) {}
  float Calculate(const BurstGaugeLevelState& /*state*/) override {
    return value;
  }
  float value = 0.0f;
};

}  // namespace Battle::Burst::Effectors
