#pragma once
// A monster lying in long down takes its turn: its down cut scene shows for one second.
#include <cstdint>

#include "battle/turn/TurnAction.h"

namespace Battle {

class LongDowningAction : public TurnActionOf<LongDowningAction> {
 public:
  LongDowningAction(Actor* actor, TurnActionOrder order, int32_t priority);

  void Start() override;
  // Counts the engine's frame time, not the battle speed.
  bool Update() override;

  float elapsedTime() const { return elapsedTime_; }
  float WaitTime() const { return WaitTime_; }

 private:
  float elapsedTime_ = 0.0f;
  float WaitTime_ = 1.0f;
};

}  // namespace Battle
