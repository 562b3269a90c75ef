#pragma once
// The actor motion services the action assist uses, served by the actors' own parts: the
// transform pusher takes the base rotation, the swing part turns at once (an actor without one
// has its transform set).
#include <functional>

#include "battle/presentation/IActorMotionServices.h"

namespace Battle::Presentation {

class ActorMotionServices : public IActorMotionServices {
 public:
  void LookatImmediate(Actor& actor, const engine::Vector3& point) override;
  // Adds the actor's pusher when it has none yet.
  void SetPusherBaseRotation(Actor& actor, const engine::Quaternion& rotation) override;

  // Whether the actor carries the walk part.
  static bool CanWalk(Actor& actor);
  // The walk of the actor's walk part at the battle speed; nothing for an actor without one.
  static void CommonMove(Actor& actor, const engine::Vector3& start, const engine::Vector3& end, bool easing,
                         std::function<void()> onFinished, float moveTime);
};

}  // namespace Battle::Presentation
