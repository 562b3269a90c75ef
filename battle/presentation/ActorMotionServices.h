#pragma once
// The actor motion services the action assist uses, served by the actors' own parts: the
// transform pusher takes the base rotation, the swing part turns at once (an actor without one
// has its transform set).
#include "battle/presentation/IActorMotionServices.h"

namespace Battle::Presentation {

class ActorMotionServices : public IActorMotionServices {
 public:
  void LookatImmediate(Actor& actor, const engine::Vector3& point) override;
  // Adds the actor's pusher when it has none yet.
  void SetPusherBaseRotation(Actor& actor, const engine::Quaternion& rotation) override;
};

}  // namespace Battle::Presentation
