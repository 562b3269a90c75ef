#pragma once
// Knocked down for a fixed battle time.
#include <cstdint>

#include "battle/actors/ActorStateBehaviour.h"
#include "battle/actors/MotionState.h"

namespace Battle {

class ActionHeader;

class ActorStateDown : public ActorStateBehaviour {
 public:
  static constexpr float DOWN_TIME = 5.0f;

  void OnStateEnter() override { elapsedTime = 0.0f; }
  void OnStateUpdate() override;

  float elapsedTime = 0.0f;
};

}  // namespace Battle
