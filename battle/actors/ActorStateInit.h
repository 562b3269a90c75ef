#pragma once
// Waits for the round: a boss appears during the round start, everyone idles at its main part.
#include <cstdint>

#include "battle/actors/ActorStateBehaviour.h"
#include "battle/actors/MotionState.h"

namespace Battle {

class ActionHeader;

class ActorStateInit : public ActorStateBehaviour {
 public:
  void OnStateEnter() override;
  void OnStateUpdate() override;
};

}  // namespace Battle
