#pragma once
// A state behaviour that also wants every step of its state: the animator calls OnStateUpdate
// on each evaluation that advances the state (the state faded to as well), after the clip
// events of that step.
#include <cstddef>

#include "engine/Object.h"
#include "engine/animation/AnimatorStateInfo.h"

namespace engine {

class Animator;
class AnimationClip;
struct AnimationEvent;

class IStateUpdateBehaviour {
 public:
  virtual ~IStateUpdateBehaviour() = default;
  virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info, int layer) = 0;

  // The update of a step in which nothing is due, told as data so that the animator makes it
  // without the call: while `armed`, a step of the state of `fullPathHash` to a normalised
  // time not past `until`, with `owner` alive, `*slot == tail`, and the layer's current clip
  // `clip` with the same list (`data`, `size`) and `length`, would only set `tail` and `*slot`
  // to that time. The behaviour keeps this true of its own update whenever the animator may step
  // (during its own calls too, as what they call may step it), or leaves it unarmed.
  struct QuietStep {
    bool armed = false;
    int fullPathHash = 0;
    float tail = 0;
    float until = 0;
    Ref<Object> owner;  // what holds `slot`
    float* slot = nullptr;
    const AnimationClip* clip = nullptr;
    const AnimationEvent* data = nullptr;
    size_t size = 0;
    float length = 0;
  };
  QuietStep quiet;
};

}  // namespace engine
