#pragma once
#include "engine/Behaviour.h"

namespace engine {

// The state-machine animation component; grows when the game's animation code needs it.
class Animator : public Behaviour {
 public:
  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }

 private:
  float speed_ = 1;
};

}  // namespace engine
