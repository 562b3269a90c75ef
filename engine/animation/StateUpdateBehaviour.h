#pragma once
// A state behaviour that also wants every step of its state: the animator calls OnStateUpdate
// on each evaluation that advances the state (the state faded to as well), after the clip
// events of that step.
#include "engine/animation/AnimatorStateInfo.h"

namespace engine {

class Animator;

class IStateUpdateBehaviour {
 public:
  virtual ~IStateUpdateBehaviour() = default;
  virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info, int layer) = 0;
};

}  // namespace engine
