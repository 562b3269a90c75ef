#pragma once
// The neutral state: shows the actor and plays its idle motion, again at the next cut scene.
#include <cstdint>

#include "battle/actors/ActorStateBehaviour.h"
#include "battle/actors/MotionState.h"

namespace Battle {

class ActionHeader;

class ActorStateIdle : public ActorStateBehaviour {
 public:
  ActorStateIdle() { DeclareNoFrameWork<ActorStateIdle>(); }
  void OnStateEnter() override;
  MotionState motionState();
};

}  // namespace Battle
