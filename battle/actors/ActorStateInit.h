#pragma once
// Waits for the round: a boss appears during the round start, everyone idles at its main part.
// An actor set up without hit points is dead from the start and goes straight to Dead there.
#include <cstdint>

#include "battle/actors/ActorStateBehaviour.h"
#include "battle/actors/MotionState.h"

namespace Battle {

class ActionHeader;

class ActorStateInit : public ActorStateBehaviour {
 public:
  void OnStateEnter() override;
  void OnStateUpdate() override;

 private:
  // The death check ignores this state and runs only on a change, so a set-up value of 0 or
  // less would otherwise never be seen.
  bool setUpWithoutHp_ = false;
  // Its round start was told once that the appearance it never plays is over.
  bool appearanceTold_ = false;
};

}  // namespace Battle
