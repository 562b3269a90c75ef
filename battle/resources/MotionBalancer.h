#pragma once
// The actor's motion balancer: the gravity and root handling a motion asks for. Only the mode
// is kept here.
#include "battle/actors/MotionState.h"
#include "engine/Behaviour.h"

namespace Battle {

class MotionBalancer : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Battle.MotionBalancer";

  void SetMode(BalancerMode mode) {
    // Resetting passes through neutral gravity and ends in the normal mode.
    mode_ = mode == BalancerMode::ResetNormal ? BalancerMode::Normal : mode;
  }
  BalancerMode mode() const { return mode_; }

  static void DescribeFields(auto&) {}

 private:
  BalancerMode mode_ = BalancerMode::Normal;
};

}  // namespace Battle
